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
const std::vector<std::string> kChineseWords = {"貓", "太陽", "吉他", "電腦", "蝴蝶", "冰淇淋", "望遠鏡", "紐約", "洗衣機"};

struct Glance {
  double vantrel_to_word = 0;  // the mean difference of the Vantrel's face to each word face
  double word_to_word = 0;     // the mean difference between two word faces
  double ratio() const { return word_to_word > 0 ? vantrel_to_word / word_to_word : 0; }
};

Glance measure(const std::string& tag, const std::vector<std::string>& list, float degrees, std::string& problems) {
  const float sigma = degrees * kReferencePixelsPerDegree / 4;  // the faces are drawn at a quarter size
  const char* folder = std::getenv("VANTREL_GLANCE_IMAGES");
  auto seen = [&](const std::string& word) {
    GreyImage image = blur(glance_face(tag, word, problems), sigma);
    if (folder) save_grey_png(image, std::string(folder) + "/" + tag + "-" + std::to_string(degrees) + "-" + (word.empty() ? "VANTREL" : word) + ".png");
    return image;
  };
  const GreyImage vantrel = seen("");
  std::vector<GreyImage> words;
  for (const std::string& w : list) words.push_back(seen(w));
  Glance glance;
  int pairs = 0;
  for (std::size_t i = 0; i < words.size(); ++i) {
    glance.vantrel_to_word += mean_lightness_difference(vantrel, words[i]) / static_cast<double>(words.size());
    for (std::size_t j = i + 1; j < words.size(); ++j, ++pairs) glance.word_to_word += mean_lightness_difference(words[i], words[j]);
  }
  glance.word_to_word /= pairs;
  return glance;
}

TEST(FaceGlance, TheVantrelsFaceDiffersFromAWordFaceAsLittleAsTwoWordFacesDo) {
  // The bound of each language: a face showing the icon large was 15 to 23 times as far from the
  // word faces as they are from each other. Ideographs are denser than the Latin title, so the
  // Chinese faces stay a little further apart at the sharpest blur.
  struct Case {
    const char* tag;
    const std::vector<std::string>* words;
    double bound;
  };
  const Case cases[] = {{"en", &kEnglishWords, 1.5}, {"de", &kGermanWords, 1.5}, {"zh", &kChineseWords, 2.0}};
  for (const auto& [tag, list, bound] : cases) {
    for (float degrees : {0.25f, 0.5f, 1.0f}) {
      std::string problems;
      const Glance glance = measure(tag, *list, degrees, problems);
      ASSERT_EQ(problems, "") << tag;
      std::cout << tag << " sigma " << degrees << " degree: Vantrel to word " << glance.vantrel_to_word << ", word to word "
                << glance.word_to_word << ", ratio " << glance.ratio() << "\n";
      ASSERT_GT(glance.word_to_word, 0) << "the word faces differ: something was drawn";
      EXPECT_LT(glance.ratio(), bound) << tag << " at " << degrees << " degree";
    }
  }
}

}  // namespace
}  // namespace vantrel::desktop::testing
