#pragma once
// Magnitude spectrum of a block of samples through one of the usual analysis windows.
#include <span>

namespace engine {

enum class FFTWindow { Rectangular, Triangle, Hamming, Hanning, Blackman, BlackmanHarris };

class Spectrum {
public:
    // Bin counts a spectrum may have: powers of two from 64 to 8192.
    static bool IsValidSize(size_t bins);
    // The window's weight at point i of n (i in 0..n-1).
    static float Window(FFTWindow w, size_t i, size_t n);
    // `input` holds 2 x out.size() samples (oldest first); out[k] is the magnitude of bin k, which
    // covers k x rate / (2 x out.size()). Scaled by the window's sum, so a sine of amplitude A
    // centred on a bin reads A / 2 there. Needs a valid size and a power-of-two input.
    static void Compute(std::span<const float> input, std::span<float> out, FFTWindow window);
};

}  // namespace engine
