/*
 * Turns a block of samples into one magnitude per frequency bin: Compute weights the block with a
 * window, runs an in-place FFT and scales the first half of the result. The weights are cached per
 * thread, so repeated calls with the same window and size reuse them.
 */
#include "engine/audio/Spectrum.h"

#include <cmath>
#include <complex>
#include <vector>

namespace engine {
namespace {
constexpr double kPi = 3.14159265358979323846;

void Fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {  // bit-reversal permutation
        // Adds 1 to j from its top bit down, which keeps it the bit mirror of i: for n = 8, i = 1
        // gives j = 4. Testing i < j swaps each pair once.
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Each pass joins neighbouring transforms of len / 2 points into one of len, so n must be a
    // power of two.
    for (size_t len = 2; len <= n; len <<= 1) {
        const double ang = -2 * kPi / static_cast<double>(len);
        const std::complex<double> wl(std::cos(ang), std::sin(ang));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w(1, 0);
            for (size_t k = 0; k < len / 2; ++k) {
                auto u = a[i + k];
                auto v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= wl;
            }
        }
    }
}
// The window's weights for n points and their sum, kept for the last window and size asked
// for: an analyser asks for the same every frame, and the cosines are most of the cost.
struct WindowTable {
    FFTWindow window = FFTWindow::Rectangular;
    size_t n = 0;
    std::vector<double> weights;
    double sum = 0;
};
// The reference is to the thread's single table, which the next call for another window or size
// overwrites.
const WindowTable& Weights(FFTWindow window, size_t n) {
    thread_local WindowTable t;
    if (t.n != n || t.window != window) {
        t.window = window;
        t.n = n;
        t.weights.resize(n);
        t.sum = 0;
        for (size_t i = 0; i < n; ++i) {
            t.weights[i] = Spectrum::Window(window, i, n);
            t.sum += t.weights[i];
        }
    }
    return t;
}
}  // namespace

bool Spectrum::IsValidSize(size_t bins) { return bins >= 64 && bins <= 8192 && (bins & (bins - 1)) == 0; }

float Spectrum::Window(FFTWindow w, size_t i, size_t n) {
    if (n < 2) return 1;
    // Dividing by n - 1 puts both ends on the window's edge: Hanning over 5 points gives 0, 0.5,
    // 1, 0.5, 0.
    const double x = static_cast<double>(i) / static_cast<double>(n - 1);  // 0..1
    const double c1 = std::cos(2 * kPi * x), c2 = std::cos(4 * kPi * x), c3 = std::cos(6 * kPi * x);
    switch (w) {
        case FFTWindow::Rectangular: return 1;
        case FFTWindow::Triangle: return static_cast<float>(1 - std::fabs(2 * x - 1));
        case FFTWindow::Hamming: return static_cast<float>(0.54 - 0.46 * c1);
        case FFTWindow::Hanning: return static_cast<float>(0.5 - 0.5 * c1);
        case FFTWindow::Blackman: return static_cast<float>(0.42 - 0.5 * c1 + 0.08 * c2);
        case FFTWindow::BlackmanHarris: return static_cast<float>(0.35875 - 0.48829 * c1 + 0.14128 * c2 - 0.01168 * c3);
    }
    return 1;
}

void Spectrum::Compute(std::span<const float> input, std::span<float> out, FFTWindow window) {
    const size_t n = input.size();
    if (out.empty() || n != out.size() * 2 || (n & (n - 1)) != 0) {
        for (float& v : out) v = 0;
        return;
    }
    std::vector<std::complex<double>> a(n);
    const WindowTable& w = Weights(window, n);
    for (size_t i = 0; i < n; ++i) a[i] = input[i] * w.weights[i];
    Fft(a);
    // The sum can be 0: a Triangle of two points weighs both 0.
    const double scale = w.sum > 0 ? 1.0 / w.sum : 0;
    // For real input the upper half mirrors the lower, so the first n / 2 bins are enough.
    for (size_t k = 0; k < out.size(); ++k) out[k] = static_cast<float>(std::abs(a[k]) * scale);
}

}  // namespace engine
