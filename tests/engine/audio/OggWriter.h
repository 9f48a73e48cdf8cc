/*
 * Runs mono samples through the Vorbis encoder and the Ogg packer into a file. Samples go in by
 * chunks, pump draws finished blocks out as packets, and writePage stores each page as it fills.
 * The three header packets must come first, and the zero-length write must precede the last pump
 * and flush.
 */
#pragma once
// Encodes a mono OGG Vorbis file (test fixtures).
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

namespace audiotest {

inline bool WriteOgg(const std::filesystem::path& file, const std::vector<float>& mono, int rate) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, rate, 0.5f) != 0) {
        // Nothing but the info struct is set up yet, so it alone is cleared.
        vorbis_info_clear(&vi);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);
    std::ofstream f(file, std::ios::binary);
    ogg_page og;
    auto writePage = [&] {
        f.write(reinterpret_cast<const char*>(og.header), og.header_len);
        f.write(reinterpret_cast<const char*>(og.body), og.body_len);
    };
    ogg_packet h, hc, hcode;
    vorbis_analysis_headerout(&vd, &vc, &h, &hc, &hcode);
    // The headers go in this order and are flushed at once, so that audio data begins on a fresh
    // page, as Vorbis in Ogg requires.
    ogg_stream_packetin(&os, &h);
    ogg_stream_packetin(&os, &hc);
    ogg_stream_packetin(&os, &hcode);
    while (ogg_stream_flush(&os, &og)) writePage();
    auto pump = [&] {
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og)) writePage();
            }
        }
    };
    for (size_t pos = 0; pos < mono.size();) {
        int chunk = static_cast<int>(std::min<size_t>(1024, mono.size() - pos));
        float** buf = vorbis_analysis_buffer(&vd, chunk);
        std::copy(mono.begin() + static_cast<long>(pos), mono.begin() + static_cast<long>(pos) + chunk, buf[0]);
        vorbis_analysis_wrote(&vd, chunk);
        pump();
        pos += static_cast<size_t>(chunk);
    }
    // Zero samples mark the end of the stream, and the encoder gives up the blocks it still held
    // back.
    vorbis_analysis_wrote(&vd, 0);
    pump();
    while (ogg_stream_flush(&os, &og)) writePage();
    ogg_stream_clear(&os);
    // Cleared in reverse order of set-up, since the block refers to the DSP state and that to the
    // info.
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return static_cast<bool>(f);
}

}  // namespace audiotest
