/*
 * Makes sound clips from WAV or OGG files, from a name, or as silent buffers, and reads and writes
 * their samples. Load looks in a cache keyed by path, then tries a resource file through LoadFile,
 * and falls back to Generate, which hashes the name to pick a kind of sound and its pitch.
 * Whatever the origin, a clip holds interleaved floats in whole frames, with data_ sized samples_
 * times channels_. Cached clips are shared, so SetData on one changes it for everybody who loaded
 * that path.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <map>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace engine {
namespace {

// 2^26 floats take 256 MiB. The limit also keeps a clip's frame count well inside an int.
constexpr size_t kMaxValues = size_t{1} << 26;
constexpr int kGeneratedRate = 44100;
constexpr double kTwoPi = 6.283185307179586;

std::map<std::string, AudioClipPtr>& Cache() {
    static std::map<std::string, AudioClipPtr> c;
    return c;
}

// Gives "jump" for "sounds/jump.wav". A dot in first place is part of the name, so ".wav" stays as
// it is.
std::string BaseName(const std::string& path) {
    auto slash = path.find_last_of("/\\");
    std::string n = slash == std::string::npos ? path : path.substr(slash + 1);
    auto dot = n.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? n : n.substr(0, dot);
}

// The cast to unsigned char matters because std::tolower is undefined for negative values other
// than EOF.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// ---------------------------------------------------------------- files

bool ReadWav(const std::filesystem::path& file, std::vector<float>& out, int& channels, int& rate) {
    SDL_AudioSpec spec{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &spec, &buf, &len)) return false;
    channels = spec.channels;
    rate = spec.freq;
    SDL_AudioCVT cvt{};
    // Channels and rate are the same on both sides, so just the sample format changes. The result
    // is 0 when the data already is native float, 1 when a conversion is needed and negative when
    // it is impossible.
    int need = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, spec.channels, spec.freq);
    if (need < 0) {
        SDL_FreeWAV(buf);
        return false;
    }
    // SDL converts in place and may need len_mult times the input size on the way, for example
    // when 16-bit samples grow to 32-bit floats.
    std::vector<Uint8> work(static_cast<size_t>(len) * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(work.data(), buf, len);
    SDL_FreeWAV(buf);
    size_t bytes = len;
    if (need > 0) {
        cvt.buf = work.data();
        cvt.len = static_cast<int>(len);
        if (SDL_ConvertAudio(&cvt) != 0) return false;
        bytes = static_cast<size_t>(cvt.len_cvt);
    }
    out.resize(bytes / sizeof(float));
    std::memcpy(out.data(), work.data(), out.size() * sizeof(float));
    return true;
}

bool ReadOgg(const std::filesystem::path& file, std::vector<float>& out, int& channels, int& rate) {
    OggVorbis_File vf;
    if (ov_fopen(file.string().c_str(), &vf) != 0) return false;
    vorbis_info* vi = ov_info(&vf, -1);
    if (!vi) {
        ov_clear(&vf);
        return false;
    }
    channels = vi->channels;
    rate = static_cast<int>(vi->rate);
    float** pcm = nullptr;
    int section = 0;
    for (;;) {
        // The decoder returns one array per channel, in memory it owns and reuses, so the values
        // are interleaved into out before the next read.
        long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n == OV_HOLE) continue;  // a gap in the stream; the rest is still good
        // Zero is the end of the stream and other negative values are errors; what was decoded so
        // far is kept either way.
        if (n <= 0) break;
        const vorbis_info* cur = ov_info(&vf, section);
        if (!cur || cur->channels != channels) break;  // chained streams of another layout: keep what we have
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c) out.push_back(pcm[c][i]);
        // Stops a huge file from filling memory. The size is then over the limit, so LoadFile
        // rejects the clip instead of returning a shortened one.
        if (out.size() > kMaxValues) break;
    }
    ov_clear(&vf);
    return !out.empty();
}

// ---------------------------------------------------------------- generated sounds

uint64_t Fnv1a(const std::string& s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

enum class Kind { Blip, Click, Chord, Thud, Music };

bool HasAny(const std::string& s, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (s.find(w) != std::string::npos) return true;
    return false;
}

// The order of the tests decides names that match several lists: "coin_pickup" contains "pick" and
// becomes a Click before "coin" is looked for. The whole path is searched, so a folder called
// "music" makes its sounds Music. Names without a match get Blip, Click or Chord from the hash.
Kind KindOf(const std::string& name, uint64_t h) {
    std::string n = Lower(name);
    if (HasAny(n, {"music", "song", "bgm", "theme", "melod"})) return Kind::Music;
    if (HasAny(n, {"click", "tap", "button", "pick", "move", "step", "knock", "select", "flip"})) return Kind::Click;
    if (HasAny(n, {"win", "end", "coin", "score", "success", "reward", "bonus", "finish", "complete", "record", "gold"}))
        return Kind::Chord;
    if (HasAny(n, {"death", "dead", "die", "fail", "bomb", "explo", "hit", "lose", "lost", "over", "crash", "trap",
                   "splash", "water"}))
        return Kind::Thud;
    switch (h % 3) {
        case 0: return Kind::Blip;
        case 1: return Kind::Click;
        default: return Kind::Chord;
    }
}

// The state must not be 0, because the shifts and xors would then yield 0 for good.
struct Noise {
    uint64_t s;
    float Next() {  // xorshift64*, in [-1, 1)
        s ^= s >> 12;
        s ^= s << 25;
        s ^= s >> 27;
        // The top 53 bits divided by 2^52 land in 0 to 2, and subtracting 1 centres them on zero.
        uint64_t v = s * 2685821657736338717ull;
        return static_cast<float>(static_cast<double>(v >> 11) / 4503599627370496.0 - 1.0);
    }
};

// A short attack so no sound starts with a click of its own.
double Attack(double t) { return std::min(1.0, t / 0.004); }

std::vector<float> Synthesize(Kind kind, uint64_t h) {
    // Raises middle C by 0 to 11 semitones taken from the hash; 9 semitones give about 440 Hz.
    const double base = 261.63 * std::pow(2.0, static_cast<double>((h >> 8) % 12) / 12.0);
    // Setting the lowest bit keeps the seed from being 0.
    Noise noise{(h | 1ull)};
    const double seconds = kind == Kind::Click ? 0.06 : kind == Kind::Blip ? 0.16 : kind == Kind::Thud ? 0.32
                           : kind == Kind::Chord ? 0.42 : 4.0;
    const int n = static_cast<int>(seconds * kGeneratedRate);
    std::vector<float> out(static_cast<size_t>(n));
    // Phases are summed step by step so that the wave stays continuous while its frequency
    // changes.
    double phase[3] = {0, 0, 0};
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kGeneratedRate;
        const double u = t / seconds;  // 0..1 over the sound
        double v = 0;
        switch (kind) {
            case Kind::Blip: {
                double f = base * 2 * (1 + 0.5 * u);  // rising
                phase[0] += kTwoPi * f / kGeneratedRate;
                v = std::sin(phase[0]) * std::exp(-t * 18) * Attack(t);
                break;
            }
            case Kind::Click: {
                phase[0] += kTwoPi * base * 4 / kGeneratedRate;
                v = (0.6 * noise.Next() + 0.5 * std::sin(phase[0])) * std::exp(-t * 90) * Attack(t);
                break;
            }
            case Kind::Chord: {
                const double ratios[3] = {1.0, 1.25, 1.5};  // a major triad, notes entering one after another
                for (int k = 0; k < 3; ++k) {
                    // The notes start at 0, 0.06 and 0.12 seconds, and their attack and decay
                    // count from their own start.
                    double start = 0.06 * k;
                    if (t < start) continue;
                    phase[k] += kTwoPi * base * 2 * ratios[k] / kGeneratedRate;
                    v += std::sin(phase[k]) * std::exp(-(t - start) * 7) * Attack(t - start) / 2.2;
                }
                break;
            }
            case Kind::Thud: {
                double f = base / 2 * (1 - 0.5 * u);  // falling
                phase[0] += kTwoPi * f / kGeneratedRate;
                v = (std::sin(phase[0]) + 0.35 * noise.Next() * std::exp(-t * 30)) * std::exp(-t * 9) * Attack(t) / 1.2;
                break;
            }
            case Kind::Music: {
                // I - V - vi - IV, two soft notes per chord; silent at both ends so it loops cleanly
                static const double roots[4] = {1.0, 1.4983, 1.6818, 1.3348};
                // Whole seconds select the chord. At t = 2.75 this is chord 2 with local 0.75,
                // beat 0.25 and env at its peak of 1. The envelope is 0 where chords change, which
                // hides the jump in frequency.
                int chord = std::min(3, static_cast<int>(t));
                double local = t - chord;
                double beat = std::fmod(local, 0.5);
                double env = std::sin(3.14159265358979 * beat / 0.5);
                const double ratios[3] = {1.0, 1.25, 1.5};
                for (int k = 0; k < 3; ++k) {
                    phase[k] += kTwoPi * base * roots[chord] * ratios[k] / kGeneratedRate;
                    v += std::sin(phase[k]) * env / 3.0;
                }
                v *= 0.6;
                break;
            }
        }
        // The factor 0.4 leaves headroom for mixing several sounds; the clamp bounds the stored
        // value.
        out[static_cast<size_t>(i)] = static_cast<float>(std::clamp(v * 0.4, -1.0, 1.0));
    }
    return out;
}

}  // namespace

// The product is formed in size_t because samples times channels can exceed an int before the
// limit is tested.
AudioClipPtr AudioClip::Create(const std::string& name, int samples, int channels, int frequency) {
    if (samples < 1 || channels < 1 || channels > 8 || frequency < 1 || frequency > 192000 ||
        static_cast<size_t>(samples) * static_cast<size_t>(channels) > kMaxValues) {
        Log::Error("AudioClip.Create: sizes out of range for \"" + name + "\" (" + std::to_string(samples) + " samples, " +
                   std::to_string(channels) + " channels, " + std::to_string(frequency) + " Hz)");
        return nullptr;
    }
    AudioClipPtr c(new AudioClip());
    c->name_ = name;
    c->samples_ = samples;
    c->channels_ = channels;
    c->frequency_ = frequency;
    c->data_.assign(static_cast<size_t>(samples) * static_cast<size_t>(channels), 0.f);
    return c;
}

// The full name drives the hash and the kind, while the clip keeps just the base name. So "a/jump"
// and "b/jump" are both called "jump" but can sound different. Nothing is cached here; Load does
// that.
AudioClipPtr AudioClip::Generate(const std::string& name) {
    uint64_t h = Fnv1a(name);
    std::vector<float> data = Synthesize(KindOf(name, h), h);
    AudioClipPtr c(new AudioClip());
    c->name_ = BaseName(name);
    c->samples_ = static_cast<int>(data.size());
    c->channels_ = 1;
    c->frequency_ = kGeneratedRate;
    c->generated_ = true;
    c->data_ = std::move(data);
    return c;
}

AudioClipPtr AudioClip::LoadFile(const std::filesystem::path& file) {
    std::vector<float> data;
    int channels = 0, rate = 0;
    std::string ext = Lower(file.extension().string());
    bool ok = false;
    // The extension picks the decoder, ignoring case. With another one ok stays false and the clip
    // is refused.
    if (ext == ".wav") ok = ReadWav(file, data, channels, rate);
    else if (ext == ".ogg") ok = ReadOgg(file, data, channels, rate);
    if (!ok || channels < 1 || channels > 8 || rate < 1 || rate > 192000 || data.size() < static_cast<size_t>(channels) ||
        data.size() > kMaxValues) {
        Log::Warning("AudioClip: cannot read the sound file " + file.filename().string());
        return nullptr;
    }
    // Drops an incomplete last frame: 7 values in stereo become 6, or 3 frames.
    data.resize(data.size() - data.size() % static_cast<size_t>(channels));
    AudioClipPtr c(new AudioClip());
    c->name_ = file.stem().string();
    c->channels_ = channels;
    c->frequency_ = rate;
    c->samples_ = static_cast<int>(data.size() / static_cast<size_t>(channels));
    c->data_ = std::move(data);
    return c;
}

AudioClipPtr AudioClip::Load(const std::string& path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    AudioClipPtr clip;
    if (auto file = Resources::PathOf(path)) {
        std::string ext = Lower(file->extension().string());
        if (ext == ".wav" || ext == ".ogg") clip = LoadFile(*file);
    }
    if (clip) clip->name_ = BaseName(path);
    else clip = Generate(path);
    cache[path] = clip;
    return clip;
}

// Clips still held elsewhere stay valid through their shared pointers, but the next Load of the
// same path makes a separate clip.
void AudioClip::ClearCache() { Cache().clear(); }

// In a mono clip of 10 frames, 4 values at offset 8 go to frames 8, 9, 0 and 1. Data longer than
// the clip overwrites its own earlier values. The offset check keeps the first index inside data_.
bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
    if (offsetSamples < 0 || offsetSamples >= samples_ || data.size() % static_cast<size_t>(channels_) != 0) {
        Log::Error("AudioClip.SetData: offset or data size out of range for \"" + name_ + "\"");
        return false;
    }
    const size_t total = data_.size();
    size_t at = static_cast<size_t>(offsetSamples) * channels_;
    for (float v : data) {
        data_[at] = v;
        if (++at == total) at = 0;
    }
    return true;
}

// Wraps like SetData, so a buffer longer than the clip receives it repeated. On failure the buffer
// is left untouched.
bool AudioClip::GetData(std::span<float> data, int offsetSamples) const {
    if (offsetSamples < 0 || offsetSamples >= samples_ || data.size() % static_cast<size_t>(channels_) != 0) {
        Log::Error("AudioClip.GetData: offset or data size out of range for \"" + name_ + "\"");
        return false;
    }
    const size_t total = data_.size();
    size_t at = static_cast<size_t>(offsetSamples) * channels_;
    for (float& v : data) {
        v = data_[at];
        if (++at == total) at = 0;
    }
    return true;
}

}  // namespace engine
