/*
 * Predicts the scene loads one event must cause by replaying rows of kSceneChanges.
 * expected_changes picks the row for the cause and hands it to an Expectation, which follows the
 * current scene and spends one network answer per version check. A load of the checked scene
 * starts such a check, whose answer can bring in a further row, so one event may give several
 * loads.
 */
#include "monkey/scene_table.h"

namespace vantrel::monkey {

const SceneChange* find_change(std::string_view from, Cause cause, std::string_view source) {
  for (const SceneChange& row : kSceneChanges) {
    if ((row.from == from || row.from == "*") && row.cause == cause && row.source == source) return &row;
  }
  return nullptr;
}

namespace {

class Expectation {
 public:
  Expectation(std::string from, std::deque<VersionAnswer> answers)
      : scene_(std::move(from)), answers_(std::move(answers)) {}

  // A missing row and a row with an empty `to` both mean no change, and neither leaves a reason in
  // the report.
  void apply(const SceneChange* row) {
    if (!row || row->to.empty()) return;
    out_.reasons.push_back(std::string(row->by));
    if (row->to == kQuit) {
      out_.quit = true;
    } else if (row->to == kVersionCheck) {
      version_check();
    } else {
      arrive(row->to == kCurrent ? scene_ : std::string(row->to));
    }
  }

  ExpectedChanges finish() {
    if (!answers_.empty() && out_.problem.empty()) {
      out_.problem = std::to_string(answers_.size()) + " version download(s) that no version check asked for";
    }
    return std::move(out_);
  }

 private:
  void arrive(std::string scene) {
    out_.loads.push_back(scene);
    scene_ = std::move(scene);
    if (scene_ == kCheckedScene) version_check();
  }

  void version_check() {
    if (answers_.empty()) {
      if (out_.problem.empty()) out_.problem = "a version check on \"" + scene_ + "\" that downloaded nothing";
      return;
    }
    // For a launch with the single answer Other, arrive loads "Main", this check takes the answer
    // and the Checked row adds "Update_App", so loads ends as Main, Update_App with no answer left
    // for finish to complain about.
    const VersionAnswer answer = answers_.front();
    answers_.pop_front();
    if (answer == VersionAnswer::Other) apply(find_change(scene_, Cause::Checked));
  }

  std::string scene_;
  std::deque<VersionAnswer> answers_;
  ExpectedChanges out_;
};

}  // namespace

ExpectedChanges expected_changes(const std::string& from, const EventCause& cause, std::deque<VersionAnswer> answers) {
  Expectation expect(from, std::move(answers));
  switch (cause.kind) {
    case EventCause::Kind::None: break;
    case EventCause::Kind::Launch: expect.apply(find_change(from, Cause::Launch)); break;
    case EventCause::Kind::Press:
      for (const std::string& name : cause.pressed) expect.apply(find_change(from, Cause::Press, name));
      break;
    case EventCause::Kind::Back:
      if (cause.hint_shown && find_change(from, Cause::SecondBack)) {
        expect.apply(find_change(from, Cause::SecondBack));
      } else {
        expect.apply(find_change(from, Cause::Back));
      }
      break;
  }
  return expect.finish();
}

}  // namespace vantrel::monkey
