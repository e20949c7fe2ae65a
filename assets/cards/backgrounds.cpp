// Table backgrounds: ten pictures in seven colours. Each picture is a
// brightness field (felt, wood grain, rays ...) coloured by a palette.
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "assets/cards/art.h"

namespace ruzaduvo::cardart {
namespace {

// Dark and light ends of each colour: green, red, orange, yellow,
// light blue, dark blue, violet.
struct Palette {
  QColor dark, mid, light;
};
// Indexed by the colour argument of RenderBackground through at(), so a colour outside 0..6 throws
// std::out_of_range instead of reading past the array.
const std::array<Palette, 7> kPalettes = {{
    {QColor(6, 48, 22), QColor(18, 110, 52), QColor(70, 170, 95)},
    {QColor(58, 6, 10), QColor(140, 22, 30), QColor(215, 80, 80)},
    {QColor(80, 30, 4), QColor(190, 90, 20), QColor(250, 170, 80)},
    {QColor(90, 70, 10), QColor(196, 160, 40), QColor(250, 230, 130)},
    {QColor(20, 70, 110), QColor(60, 150, 210), QColor(170, 220, 250)},
    {QColor(6, 14, 52), QColor(22, 46, 130), QColor(80, 120, 210)},
    {QColor(40, 10, 60), QColor(100, 40, 140), QColor(180, 120, 220)},
}};

// Mixes a lattice point and a seed into 32 bits; the unsigned products wrap modulo 2^32, so
// negative coordinates are accepted and the same inputs always give the same value.
std::uint32_t Hash(int x, int y, int seed) {
  std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + std::uint32_t(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

// Keeps the low 24 bits and divides by their maximum, giving a value in 0..1 with both ends
// reachable.
double Rand(int x, int y, int seed) { return (Hash(x, y, seed) & 0xFFFFFF) / double(0xFFFFFF); }

// Smoothstep: 0 maps to 0, 0.5 to 0.5 and 1 to 1, with zero slope at both ends, so neighbouring
// noise cells join without creases.
double Smooth(double t) { return t * t * (3 - 2 * t); }

// Value noise: random values at the four integer corners around (x, y), blended bilinearly with
// smoothed weights; floor rather than truncation keeps negative coordinates in the correct cell.
double ValueNoise(double x, double y, int seed) {
  const int ix = int(std::floor(x)), iy = int(std::floor(y));
  const double fx = Smooth(x - ix), fy = Smooth(y - iy);
  const double a = Rand(ix, iy, seed), b = Rand(ix + 1, iy, seed);
  const double c = Rand(ix, iy + 1, seed), d = Rand(ix + 1, iy + 1, seed);
  return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

// Sums octaves whose frequency grows by 2.03 and whose amplitude halves from 0.5; dividing by the
// total amplitude keeps the result in 0..1, and each octave gets its own seed (seed + 17 i) so the
// layers do not line up.
double Fractal(double x, double y, int octaves, int seed) {
  double sum = 0, amp = 0.5, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * ValueNoise(x, y, seed + i * 17);
    norm += amp;
    x *= 2.03;
    y *= 2.03;
    amp *= 0.5;
  }
  return sum / norm;
}

// Brightness 0..1 of picture `picture` at pixel (x, y) of a w x h picture.
// Sizes are in units of the small picture's height so both sizes look alike.
double Field(int picture, double x, double y, int w, int h) {
  // Pixels per design unit: the small picture (h 500) has s = 1 and the large one (h 922) s =
  // 1.844, so patterns keep the same size relative to the picture height.
  const double s = h / 500.0;
  const double u = x / s, v = y / s;  // design units
  const double cx = w / 2.0 / s, cy = h / 2.0 / s;
  const double dx = u - cx, dy = v - cy;
  // Normalised so the centre is 0 and each corner is 1.
  const double dist = std::sqrt(dx * dx + dy * dy) / std::sqrt(cx * cx + cy * cy);
  // Darkens toward the edges: 1 at the centre, 0.45 at the corners, about 0.88 at dist 0.5.
  const double vignette = 1.0 - 0.55 * std::pow(dist, 2.2);
  switch (picture) {
    case 1: {  // sun: rays from the centre
      const double angle = std::atan2(dy, dx);
      // cos(24 angle) gives 24 bright rays around the centre.
      const double ray = 0.5 + 0.5 * std::cos(angle * 24);
      return std::clamp((0.45 + 0.2 * ray + 0.35 * (1 - dist)) * vignette, 0.0, 1.0);
    }
    case 2: {  // felt: fine fibres under soft light
      // One hash value per half design unit gives a fine speckle independent of the smooth cloud.
      const double fibre = Rand(int(u * 2), int(v * 2), 7) * 0.08;
      const double cloud = Fractal(u / 60, v / 60, 4, 3) * 0.18;
      return std::clamp(0.42 + cloud + fibre + 0.25 * (1 - dist) - 0.15, 0.0, 1.0) * vignette + 0.05;
    }
    case 3:  // gradient: a soft spotlight
      return std::clamp(0.95 - 0.8 * dist + 0.02 * Rand(int(u), int(v), 2), 0.0, 1.0);
    case 4: {  // wood: grain rings stretched along the planks
      // Planks are 62 design units tall; each plank shifts and reseeds its noise so neighbouring
      // planks have different grain.
      const double plank = std::floor(v / 62);
      const double n = Fractal(u / 240 + plank * 3.1, v / 18, 3, 11 + int(plank));
      const double grain = 0.5 + 0.5 * std::sin((n * 9 + v / 30) * 2.2);
      // The first 1.6 units of each plank are darkened to 35% to draw the seam between planks.
      const double seam = std::fmod(v, 62) < 1.6 ? 0.35 : 1.0;
      return std::clamp((0.35 + 0.35 * grain + 0.15 * Fractal(u / 6, v / 60, 2, 5)) * seam * vignette, 0.0, 1.0);
    }
    case 5: {  // leather: crinkled grain and a stitched border
      const double crinkle = Fractal(u / 9, v / 9, 3, 21);
      // Distance to the nearest edge in design units; the height is always 500 units, so 500 - v
      // is the distance to the bottom.
      const double edge = std::min(std::min(u, w / s - u), std::min(v, 500 - v));
      const double stitch = (std::abs(edge - 14) < 1.2 && std::fmod(u + v, 14) < 8) ? 0.4 : 0.0;
      return std::clamp((0.35 + 0.35 * crinkle + 0.2 * (1 - dist)) * vignette + stitch, 0.0, 1.0);
    }
    case 6: {  // damask: repeating ornament
      // Tiles of 80 units with coordinates re-centred to -40..40 inside each tile.
      const double tx = std::fmod(std::abs(u), 80) - 40, ty = std::fmod(std::abs(v), 80) - 40;
      const double r = std::sqrt(tx * tx + ty * ty);
      const double petal = std::cos(std::atan2(ty, tx) * 4) * 8;
      // A four-lobed ring of radius 18 ± 8 plus a centre dot of radius 4 brighten each tile by
      // 0.22.
      const double motif = (std::abs(r - 18 - petal) < 2.4 || r < 4) ? 0.22 : 0.0;
      return std::clamp((0.45 + motif + 0.2 * (1 - dist)) * vignette, 0.0, 1.0);
    }
    case 7: {  // marble: veins
      const double n = Fractal(u / 120, v / 120, 5, 31);
      const double vein = std::abs(std::sin((u / 90 + v / 140 + n * 6) * 3.14159));
      return std::clamp((0.3 + 0.5 * std::pow(vein, 0.35) + 0.1 * n) * vignette, 0.0, 1.0);
    }
    case 8: {  // linen: woven threads
      const double warp = 0.5 + 0.5 * std::sin(u * 1.9) * (0.7 + 0.3 * Rand(int(u / 3), 0, 41));
      const double weft = 0.5 + 0.5 * std::sin(v * 1.9) * (0.7 + 0.3 * Rand(0, int(v / 3), 43));
      // Cells of 3.3 units alternate between the vertical and the horizontal thread, giving the
      // over-under look of a weave.
      const double over = (int(u / 3.3) + int(v / 3.3)) % 2 ? warp : weft;
      return std::clamp((0.4 + 0.18 * over + 0.25 * (1 - dist)) * vignette, 0.0, 1.0);
    }
    case 9: {  // bokeh: soft glowing discs
      double light = 0.3 + 0.2 * (1 - dist);
      const int cell = 90;
      // Each 90-unit cell holds one disc at a random spot inside it, with radius 18..52; since the
      // radius is below the cell size, only the 3 x 3 cells around the pixel can reach it.
      const int gx = int(std::floor(u / cell)), gy = int(std::floor(v / cell));
      for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) {
          const double px = (gx + i + Rand(gx + i, gy + j, 51)) * cell, py = (gy + j + Rand(gx + i, gy + j, 52)) * cell;
          const double rad = 18 + 34 * Rand(gx + i, gy + j, 53);
          const double d = std::hypot(u - px, v - py);
          // Overlapping discs add up; inside one disc the gain rises from 0.072 at its centre to
          // 0.12 at its rim.
          if (d < rad) light += 0.12 * (0.6 + 0.4 * d / rad);
        }
      return std::clamp(light * vignette + 0.05, 0.0, 1.0);
    }
    // Picture 0 and any number outside 1..9 are drawn as waves.
    default: {  // waves
      const double wave = 0.5 + 0.5 * std::sin(v / 9 + 3 * std::sin(u / 70) + 1.5 * std::sin(u / 23 + v / 50));
      return std::clamp((0.38 + 0.22 * wave + 0.25 * (1 - dist)) * vignette, 0.0, 1.0);
    }
  }
}

QRgb Colour(const Palette& p, double t) {
  auto mix = [](QColor a, QColor b, double k) {
    return qRgb(int(a.red() + (b.red() - a.red()) * k), int(a.green() + (b.green() - a.green()) * k),
                int(a.blue() + (b.blue() - a.blue()) * k));
  };
  // Example t = 0.75: mix(mid, light, 0.5), halfway between mid and light; channels are truncated
  // by the int conversion.
  return t < 0.5 ? mix(p.dark, p.mid, t * 2) : mix(p.mid, p.light, (t - 0.5) * 2);
}

}  // namespace

QImage RenderBackground(int picture, int colour, bool large) {
  // Large pictures are 1920 x 922, small ones 760 x 500.
  const int w = large ? 1920 : 760, h = large ? 922 : 500;
  // The brightness field is the same for all colours: keep the last one.
  static std::vector<float> field;
  // Key of the field held in the static buffer, picture * 2 + large: picture 3 large gives 7. The
  // start value -1 equals no key of a non-negative picture, so the first call computes.
  static int fieldKey = -1;
  const int key = picture * 2 + (large ? 1 : 0);
  if (fieldKey != key) {
    // The costly step, up to 1920 x 922 Field calls; a request that changes only the colour skips
    // it and just re-maps the stored brightness.
    field.assign(std::size_t(w) * h, 0.0f);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) field[std::size_t(y) * w + x] = float(Field(picture, x, y, w, h));
    fieldKey = key;
  }
  QImage image(w, h, QImage::Format_RGB32);
  const Palette& palette = kPalettes.at(colour);
  for (int y = 0; y < h; ++y) {
    // Format_RGB32 stores each pixel as one 32-bit QRgb, so a scan line can be written as a QRgb
    // array.
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) line[x] = Colour(palette, field[std::size_t(y) * w + x]);
  }
  return image;
}

}  // namespace ruzaduvo::cardart
