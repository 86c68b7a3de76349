/*
 * Encodes a whole buffer of interleaved floats into an Ogg Vorbis file in one call. Samples go
 * through the encoder in chunks and come out as blocks, then packets, then pages, which are
 * written to disk as they fill. A failed write is only remembered, so encoding runs on to the
 * shared cleanup at the end.
 */
#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>

namespace {
bool WritePage(FILE* f, const ogg_page& page) {
  return std::fwrite(page.header, 1, size_t(page.header_len), f) == size_t(page.header_len) &&
         std::fwrite(page.body, 1, size_t(page.body_len), f) == size_t(page.body_len);
}
}  // namespace

bool WriteOggVorbis(const std::string& path, const std::vector<float>& samples, int channels, int rate,
                    float quality) {
  if (channels < 1 || channels > 2) return false;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
    vorbis_info_clear(&vi);
    std::fclose(f);
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "ENCODER", "Corvane sound generator");
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 0x436f7276);   // a fixed serial keeps the output identical run to run

  bool ok = true;
  ogg_packet header, comment, code;
  vorbis_analysis_headerout(&vd, &vc, &header, &comment, &code);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comment);
  ogg_stream_packetin(&os, &code);
  // Flushing forces the three headers out even on a part-filled page, because Vorbis audio must
  // begin on a fresh page.
  ogg_page page;
  while (ogg_stream_flush(&os, &page) != 0) ok = ok && WritePage(f, page);

  // The division drops an incomplete last frame: 5 stereo samples give 2 frames.
  const size_t frames = samples.size() / size_t(channels);
  size_t at = 0;   // in frames
  const size_t chunk = 4096;
  bool eos = false;
  while (!eos) {
    // 10000 frames go in as 4096, 4096 and 1808; the next pass gets 0, which marks the end.
    size_t n = std::min(chunk, frames - at);
    if (n > 0) {
      float** buffer = vorbis_analysis_buffer(&vd, int(n));
      for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < channels; ++c) buffer[c][i] = samples[(at + i) * size_t(channels) + size_t(c)];
      vorbis_analysis_wrote(&vd, int(n));
      at += n;
    } else {
      vorbis_analysis_wrote(&vd, 0);   // end of stream
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&vd, &packet)) {
        ogg_stream_packetin(&os, &packet);
        while (ogg_stream_pageout(&os, &page) != 0) {
          // After one failure the short circuit skips all later writes.
          ok = ok && WritePage(f, page);
          if (ogg_page_eos(&page)) eos = true;
        }
      }
    }
    // Ends the loop even if no page carried the end-of-stream mark.
    if (n == 0 && !eos) {
      while (ogg_stream_flush(&os, &page) != 0) ok = ok && WritePage(f, page);
      eos = true;
    }
  }

  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  // The info goes last because the encoder state refers to it.
  vorbis_info_clear(&vi);
  // Closing flushes buffered data, so a full disk may show up only here.
  if (std::fclose(f) != 0) ok = false;
  return ok;
}
