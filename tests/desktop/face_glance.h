#pragma once

// How the card's face looks to someone a metre away who glances at the device: the face as the
// window draws it, in grey, blurred as that eye blurs it.
//
// The model: a 6.1-inch phone in portrait shows the 1080 x 1920 reference space 135 mm tall, so a
// reference pixel is 0.070 mm; at one metre a degree of visual angle is 17.5 mm, 248 reference
// pixels. Light is blurred in linear luminance (the eye's optics and its coarse sampling outside
// the fovea), then compared as perceived lightness (CIE L*, 0 to 100). A side glance at about 20
// degrees from the line of sight resolves roughly a tenth of what the fovea does, so a Gaussian of
// sigma a quarter to a whole degree stands for what it can tell apart.

#include <string>
#include <vector>

namespace vantrel::desktop::testing {

inline constexpr float kReferencePixelsPerDegree = 248.0f;

struct GreyImage {
  int width = 0, height = 0;
  std::vector<float> pixels;  // linear luminance 0..1, row by row
};

// The card's face as the Word screen shows it on the first player's card, in that language: the
// word `word`, or the Vantrel's face when `word` is empty. Drawn by the window's renderer at a
// quarter of the reference size (270 x 480). Problems go to `problems`.
GreyImage glance_face(const std::string& language_tag, const std::string& word, std::string& problems);

// A Gaussian blur of that sigma in pixels (three box passes per axis), edges clamped.
GreyImage blur(const GreyImage& image, float sigma);

// The mean absolute difference of perceived lightness (L*) between two images of one size.
double mean_lightness_difference(const GreyImage& a, const GreyImage& b);

// Writes the image as a grey PNG (for looking at the model's view); false when it cannot.
bool save_grey_png(const GreyImage& image, const std::string& path);

}  // namespace vantrel::desktop::testing
