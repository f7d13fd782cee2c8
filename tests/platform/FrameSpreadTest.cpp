/*
 * Checks that nearlyUniform tells flat frames from scenes. The flat frames are black, grey with a
 * fine ripple, black with a small speck, black with a thin line, and the dim start of a fade. The
 * scenes are split halves, sky over grass, and a gradient. Each frame is painted onto a black 320
 * × 180 RGB32 image. Each case is judged twice: at full size and on a copy scaled by an eighth to
 * 40 × 23. On failure the test prints the lumaSpread value.
 */
#include "platform/FrameSpread.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every frame has this size; the reduced check divides it by 8.
const QSize kFrame(320, 180);

// Starts from solid black, so each case paints only what differs from a blank frame.
QImage filled(const std::function<void(QPainter&)>& draw) {
  QImage image(kFrame, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  draw(painter);
  return image;
}

struct Frame {
  const char* name;
  std::function<QImage()> make;
  // The answer nearlyUniform is expected to give for this frame.
  bool uniform;
};

const Frame kFrames[] = {
    {"black", [] { return filled([](QPainter&) {}); }, true},
    {"grey_with_codec_noise",
     [] {
       QImage image = filled([](QPainter&) {});
       for (int y = 0; y < image.height(); ++y)
         for (int x = 0; x < image.width(); ++x) {
           // (x*7 + y*13) % 9 is 0 to 8, so the grey runs 120 to 128: a small ripple that must
           // still count as flat.
           const int grey = 120 + (x * 7 + y * 13) % 9;
           image.setPixel(x, y, qRgb(grey, grey, grey));
         }
       return image;
     },
     true},
    {"black_with_a_bright_speck", [] { return filled([](QPainter& p) { p.fillRect(150, 80, 8, 8, Qt::white); }); }, true},
    {"black_with_a_thin_subtitle_line", [] { return filled([](QPainter& p) { p.fillRect(40, 160, 240, 4, Qt::white); }); }, true},
    {"dim_start_of_a_fade",
     [] {
       return filled([](QPainter& p) {
         // Left half 12, right half 28: a step of 16 levels on a near-black frame.
         p.fillRect(0, 0, 160, 180, QColor(12, 12, 12));
         p.fillRect(160, 0, 160, 180, QColor(28, 28, 28));
       });
     },
     true},
    {"half_dark_half_light", [] { return filled([](QPainter& p) { p.fillRect(160, 0, 160, 180, Qt::white); }); }, false},
    {"sky_over_grass", [] { return filled([](QPainter& p) {
       p.fillRect(0, 0, 320, 90, QColor(120, 170, 230));
       p.fillRect(0, 90, 320, 90, QColor(40, 110, 40));
     }); }, false},
    {"gentle_gradient",
     [] {
       QImage image(kFrame, QImage::Format_RGB32);
       for (int y = 0; y < image.height(); ++y)
         for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 255 / 319, x * 255 / 319, x * 255 / 319));
       return image;
     },
     false},
};

// Lets gtest print a frame by its name instead of its bytes.
void PrintTo(const Frame& frame, std::ostream* out) { *out << frame.name; }

class FrameSpread : public ::testing::TestWithParam<Frame> {};

// Fades, blank screens and a dark frame with a caption on it are passed over; any scene is not.
TEST_P(FrameSpread, TellsAFlatFrameFromAScene) {
  const QImage image = GetParam().make();
  EXPECT_EQ(nearlyUniform(image), GetParam().uniform) << "spread " << lumaSpread(image);
  // Scaling must not change the verdict, so the spread has to hold on far fewer pixels.
  EXPECT_EQ(nearlyUniform(image.scaled(kFrame / 8)), GetParam().uniform) << "on a reduced copy";
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameSpread, ::testing::ValuesIn(kFrames), [](const auto& info) { return std::string(info.param.name); });

}  // namespace
