// Someone a metre away who glances at the device cannot tell the Vantrel's face from a word face:
// blurred as that eye sees it (face_glance.h states the model), the Vantrel's face differs from the
// word faces about as much as two word faces differ from each other.
//
// VANTREL_GLANCE_IMAGES=FOLDER writes the blurred faces there as PNG, to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "face_glance.h"

namespace vantrel::desktop::testing {
namespace {

// Words as long as most entries of the language's list are: from 3 to 11 letters, from one to
// three ideographs.
const std::vector<std::string> kEnglishWords = {"Red",      "star",      "Steel",      "guitar",     "Firefly",
                                                "Barbecue", "explosion", "Transistor", "Philosopher"};
const std::vector<std::string> kGermanWords = {"Hut",     "Buch",       "Apfel",         "Garten",    "Schlange",
                                               "Fahrrad", "Leuchtturm", "Schmetterling", "Zahnbürste"};
const std::vector<std::string> kChineseWords = {"貓",     "太陽",   "吉他", "電腦",  "蝴蝶",
                                                "冰淇淋", "望遠鏡", "紐約", "洗衣機"};

struct Glance {
  double vantrel_to_word = 0;  // the mean difference of the Vantrel's face to each word face
  double word_to_word = 0;  // the mean difference between two word faces
  double ratio() const { return word_to_word > 0 ? vantrel_to_word / word_to_word : 0; }
};

// The faces of one language as drawn: the Vantrel's first, then one per word.
std::vector<GreyImage> faces(const std::string& tag, const std::vector<std::string>& list, std::string& problems) {
  std::vector<GreyImage> out{glance_face(tag, "", problems)};
  for (const std::string& w : list) out.push_back(glance_face(tag, w, problems));
  return out;
}

Glance measure(const std::string& tag, const std::vector<GreyImage>& drawn, const std::vector<std::string>& list,
               float degrees) {
  const float sigma = degrees * kReferencePixelsPerDegree / 4;  // the faces are drawn at a quarter size
  const char* folder = std::getenv("VANTREL_GLANCE_IMAGES");
  std::vector<GreyImage> seen;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    seen.push_back(blur(drawn[i], sigma));
    if (folder) {
      save_grey_png(seen.back(), std::string(folder) + "/" + tag + "-" + std::to_string(degrees) + "-" +
                                     (i == 0 ? std::string("VANTREL") : list[i - 1]) + ".png");
    }
  }
  Glance glance;
  int pairs = 0;
  const std::size_t words = seen.size() - 1;
  for (std::size_t i = 1; i < seen.size(); ++i) {
    glance.vantrel_to_word += mean_lightness_difference(seen[0], seen[i]) / static_cast<double>(words);
    for (std::size_t j = i + 1; j < seen.size(); ++j, ++pairs)
      glance.word_to_word += mean_lightness_difference(seen[i], seen[j]);
  }
  glance.word_to_word /= pairs;
  return glance;
}

TEST(FaceGlance, TheVantrelsFaceDiffersFromAWordFaceAsLittleAsTwoWordFacesDo) {
  // The bound of each language: a face showing the icon large was 12 to 23 times as far from the
  // word faces as they are from each other, blurred. Ideographs are denser than the Latin title, so the
  // Chinese faces stay a little further apart at the sharpest blur.
  struct Case {
    const char* tag;
    const std::vector<std::string>* words;
    double bound;
  };
  const Case cases[] = {{"en", &kEnglishWords, 1.5}, {"de", &kGermanWords, 1.5}, {"zh", &kChineseWords, 2.0}};
  for (const auto& [tag, list, bound] : cases) {
    std::string problems;
    const std::vector<GreyImage> drawn = faces(tag, *list, problems);
    ASSERT_EQ(problems, "") << tag;
    // Unblurred too, pixel by pixel: there the large icon made it about 4.3 times.
    for (float degrees : {0.0f, 0.25f, 0.5f, 1.0f}) {
      const Glance glance = measure(tag, drawn, *list, degrees);
      std::cout << tag << " sigma " << degrees << " degree: Vantrel to word " << glance.vantrel_to_word
                << ", word to word " << glance.word_to_word << ", ratio " << glance.ratio() << "\n";
      ASSERT_GT(glance.word_to_word, 0) << "the word faces differ: something was drawn";
      EXPECT_LT(glance.ratio(), degrees == 0 ? 2.0 : bound) << tag << " at " << degrees << " degree";
    }
  }
}

}  // namespace
}  // namespace vantrel::desktop::testing
