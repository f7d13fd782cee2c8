/*
 * Makes small video files for tests through libavformat and libavcodec, and patches finished files
 * byte by byte into malformed ones. Output wraps one muxer writing into a temporary folder, and
 * its calls must come in order: the constructor, addStream, start, write for each frame, then
 * finish, which drains, writes the trailer and reads the file back. Any failure puts its text in
 * the caller's error string. After that ok() is false and each later step returns nothing.
 */
#include "support/VideoFiles.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/display.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/samplefmt.h>
#include <libswscale/swscale.h>
}

namespace {

constexpr int kBlankGrey = 128;

// Each overload frees its libav type with the matching call, so Owned<T> releases it on every
// early return. The free functions take a pointer to the pointer, hence the local copy.
struct Cleanup {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
  void operator()(AVFrame* f) const { av_frame_free(&f); }
  void operator()(AVPacket* p) const { av_packet_free(&p); }
  void operator()(SwsContext* s) const { sws_freeContext(s); }
  void operator()(AVFormatContext* f) const {
    // Only open here when finish never ran, as after a failed encode.
    if (f->pb) avio_closep(&f->pb);
    avformat_free_context(f);
  }
};
template <typename T>
using Owned = std::unique_ptr<T, Cleanup>;

QString libavText(int error) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(error, text, sizeof text);
  return QString::fromUtf8(text);
}

// A muxer writing into a file of a temporary folder, read back once it is closed.
class Output {
 public:
  Output(const char* container, QString* error) : error_(error) {
    // The encoders' reports (x264 prints its settings) would only bury a test's own output.
    av_log_set_level(AV_LOG_QUIET);
    path_ = folder_.filePath(QStringLiteral("clip"));
    AVFormatContext* made = nullptr;
    if (const int failed = avformat_alloc_output_context2(&made, nullptr, container, nullptr); failed < 0) {
      fail(QStringLiteral("no muxer %1: ").arg(QString::fromLatin1(container)), failed);
      return;
    }
    format_.reset(made);
  }
  // Empty error text means success, so one failure stops every later step.
  bool ok() const { return format_ != nullptr && error_->isEmpty(); }
  AVFormatContext* format() const { return format_.get(); }

  // The codec's context for a new stream of the muxer, opened once set(context) has filled it in.
  AVCodecContext* addStream(const char* encoderName, const std::function<void(AVCodecContext&)>& set) {
    if (!ok()) return nullptr;
    const AVCodec* encoder = avcodec_find_encoder_by_name(encoderName);
    if (!encoder) {
      *error_ = QStringLiteral("no encoder %1").arg(QString::fromLatin1(encoderName));
      return nullptr;
    }
    stream_ = avformat_new_stream(format_.get(), nullptr);
    encoder_.reset(avcodec_alloc_context3(encoder));
    set(*encoder_);
    // The flag must be set before avcodec_open2 so the encoder puts its headers in extradata,
    // where containers that keep them once per file expect them.
    if (format_->oformat->flags & AVFMT_GLOBALHEADER) encoder_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (const int failed = avcodec_open2(encoder_.get(), encoder, nullptr); failed < 0) {
      fail("encoder: ", failed);
      return nullptr;
    }
    avcodec_parameters_from_context(stream_->codecpar, encoder_.get());
    // The muxer may replace this time base when the header is written, which is why write rescales
    // every packet.
    stream_->time_base = encoder_->time_base;
    stream_->sample_aspect_ratio = encoder_->sample_aspect_ratio;
    return encoder_.get();
  }
  AVStream* stream() const { return stream_; }

  bool start() {
    if (!ok()) return false;
    if (const int failed = avio_open(&format_->pb, path_.toLocal8Bit().constData(), AVIO_FLAG_WRITE); failed < 0)
      return fail("open: ", failed);
    if (const int failed = avformat_write_header(format_.get(), nullptr); failed < 0) return fail("header: ", failed);
    return true;
  }

  // Encodes the frame, or drains the encoder when it is null, and writes what comes out.
  bool write(const AVFrame* frame) {
    // A null frame starts draining, after which receive_packet hands out the frames the encoder
    // held back.
    if (const int failed = avcodec_send_frame(encoder_.get(), frame); failed < 0) return fail("encode: ", failed);
    const Owned<AVPacket> packet(av_packet_alloc());
    while (avcodec_receive_packet(encoder_.get(), packet.get()) == 0) {
      av_packet_rescale_ts(packet.get(), encoder_->time_base, stream_->time_base);
      packet->stream_index = stream_->index;
      if (const int failed = av_interleaved_write_frame(format_.get(), packet.get()); failed < 0) return fail("write: ", failed);
    }
    return true;
  }

  QByteArray finish() {
    if (!ok() || !write(nullptr)) return {};
    if (const int failed = av_write_trailer(format_.get()); failed < 0) {
      fail("trailer: ", failed);
      return {};
    }
    // Closing flushes the last buffered bytes before the file is read. It also sets pb to null, so
    // Cleanup does not close it twice.
    avio_closep(&format_->pb);
    QFile file(path_);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

 private:
  QString* error_;
  // Declared before format_, so it is destroyed after it: the muxer's file closes before the
  // folder is removed.
  QTemporaryDir folder_;
  QString path_;
  Owned<AVFormatContext> format_;
  Owned<AVCodecContext> encoder_;
  AVStream* stream_ = nullptr;

  bool fail(const char* what, int error) { return fail(QString::fromLatin1(what), error); }
  bool fail(const QString& what, int error) {
    *error_ = what + libavText(error);
    return false;
  }
};

}  // namespace

QSize displaySize(const VideoEncoding& how) {
  const QSize shown(int(std::lround(double(how.stored.width()) * how.sampleAspect.width() / how.sampleAspect.height())),
                    how.stored.height());
  // Stored 64 by 48 with sample aspect 4:3 is shown 85 by 48 (85.33 rounded). A turn of 90 or 270
  // makes that 48 by 85.
  return how.clockwiseTurn % 180 ? shown.transposed() : shown;
}

QImage counterFrame(int index, int frames, QSize shown) {
  QImage image(shown, QImage::Format_RGB32);
  const int w = shown.width(), h = shown.height();
  QPainter painter(&image);
  painter.fillRect(0, 0, w / 2, h / 2, Qt::red);
  painter.fillRect(w / 2, 0, w - w / 2, h / 2, Qt::green);
  painter.fillRect(0, h / 2, w / 2, h - h / 2, Qt::blue);
  painter.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, Qt::white);
  // The grey runs from 0 on the first frame to 255 on the last: with 20 frames, frame 10 gets 255
  // * 10 / 19 = 134.
  const int grey = 255 * index / std::max(1, frames - 1);
  // The band covers the middle quarter of the height from 3h/8, so the middle row always crosses
  // it.
  painter.fillRect(0, 3 * h / 8, w, h / 4, QColor(grey, grey, grey));
  return image;
}

int counterShown(const QImage& upright, int frames) {
  int sum = 0, count = 0;
  const int y = upright.height() / 2;
  for (int x = upright.width() / 4; x < 3 * upright.width() / 4; ++x, ++count) {
    const QRgb pixel = upright.pixel(x, y);
    // Channels more than 24 apart mean colour, not band, so the row counts nothing.
    if (std::abs(qRed(pixel) - qGreen(pixel)) > 24 || std::abs(qBlue(pixel) - qGreen(pixel)) > 24) return -1;
    sum += qGray(pixel);
  }
  // The mean grey maps back to an index: with 20 frames, a mean of 134 gives 134 * 19 / 255 =
  // 9.98, rounded to 10.
  return int(std::lround(double(sum) / count * std::max(1, frames - 1) / 255));
}

QByteArray encodeVideo(const VideoEncoding& how, QString* error) {
  error->clear();
  Output out(how.container, error);
  AVCodecContext* encoder = out.addStream(how.codec, [&](AVCodecContext& c) {
    c.width = how.stored.width();
    c.height = how.stored.height();
    c.time_base = {1, how.framesPerSecond};
    c.framerate = {how.framesPerSecond, 1};
    c.pix_fmt = AV_PIX_FMT_YUV420P;
    c.gop_size = how.keyFrameEvery;
    c.max_b_frames = 0;
    c.sample_aspect_ratio = {how.sampleAspect.width(), how.sampleAspect.height()};
    // Near lossless, so the band's grey survives.
    c.flags |= AV_CODEC_FLAG_QSCALE;
    // With QSCALE the encoder takes each frame's own quality, which the loop sets from this value.
    c.global_quality = FF_QP2LAMBDA * 2;
  });
  if (!encoder) return {};
  if (how.clockwiseTurn) {
    auto* matrix = reinterpret_cast<int32_t*>(av_stream_new_side_data(out.stream(), AV_PKT_DATA_DISPLAYMATRIX, 9 * sizeof(int32_t)));
    // As a phone writes it: a frame to be shown a quarter turn clockwise has the matrix
    // (0 1 / -1 0), which libavutil makes of the angle 90.
    av_display_rotation_set(matrix, how.clockwiseTurn);
  }
  if (how.creationTime) av_dict_set(&out.format()->metadata, "creation_time", how.creationTime, 0);
  if (!out.start()) return {};

  const Owned<SwsContext> toYuv(sws_getContext(how.stored.width(), how.stored.height(), AV_PIX_FMT_RGB32, how.stored.width(),
                                               how.stored.height(), AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr));
  const Owned<AVFrame> frame(av_frame_alloc());
  frame->format = AV_PIX_FMT_YUV420P;
  frame->width = how.stored.width();
  frame->height = how.stored.height();
  if (av_frame_get_buffer(frame.get(), 0) < 0) return {};
  const QSize shown = displaySize(how);
  for (int i = 0; i < how.frames; ++i) {
    QImage upright = counterFrame(i, how.frames, shown);
    if (i < how.blankFrames) upright.fill(QColor(kBlankGrey, kBlankGrey, kBlankGrey));
    // The frame is drawn upright at display size, then turned back and squeezed to the stored
    // size. A player applying the display matrix and the sample aspect sees it upright again.
    const QImage stored = upright.transformed(QTransform().rotate(-how.clockwiseTurn))
                              .scaled(how.stored, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    av_frame_make_writable(frame.get());
    const uint8_t* planes[4] = {stored.constBits(), nullptr, nullptr, nullptr};
    const int strides[4] = {int(stored.bytesPerLine()), 0, 0, 0};
    sws_scale(toYuv.get(), planes, strides, 0, stored.height(), frame->data, frame->linesize);
    frame->pts = i;
    frame->quality = encoder->global_quality;
    if (!out.write(frame.get())) return {};
  }
  return out.finish();
}

QByteArray encodeAudioOnly(QString* error) {
  error->clear();
  Output out("mp4", error);
  AVCodecContext* encoder = out.addStream("aac", [](AVCodecContext& c) {
    c.sample_fmt = AV_SAMPLE_FMT_FLTP;
    c.sample_rate = 44100;
    c.bit_rate = 64000;
    c.ch_layout = AV_CHANNEL_LAYOUT_MONO;
    c.time_base = {1, 44100};
  });
  if (!encoder || !out.start()) return {};
  const Owned<AVFrame> frame(av_frame_alloc());
  frame->format = encoder->sample_fmt;
  frame->nb_samples = encoder->frame_size;
  av_channel_layout_copy(&frame->ch_layout, &encoder->ch_layout);
  if (av_frame_get_buffer(frame.get(), 0) < 0) return {};
  // pts counts samples, as the time base is 1/44100. Whole frames are sent until a second is
  // covered: a frame size of 1024 would give 44 frames.
  for (int64_t at = 0; at < encoder->sample_rate; at += encoder->frame_size) {
    av_frame_make_writable(frame.get());
    av_samples_set_silence(frame->data, 0, frame->nb_samples, 1, encoder->sample_fmt);
    frame->pts = at;
    if (!out.write(frame.get())) return {};
  }
  return out.finish();
}

QByteArray framesZeroed(const QByteArray& mp4) {
  // The top-level boxes, each a 32-bit size and a type.
  for (qsizetype at = 0; at + 8 <= mp4.size();) {
    const qsizetype size = qsizetype(quint32(uchar(mp4[at])) << 24 | quint32(uchar(mp4[at + 1])) << 16 |
                                     quint32(uchar(mp4[at + 2])) << 8 | uchar(mp4[at + 3]));
    // A big-endian size below 8, as 0 (box runs to the end) or 1 (64-bit size follows) would be,
    // or a size running past the end, gives up with empty.
    if (size < 8 || at + size > mp4.size()) return {};
    if (mp4.mid(at + 4, 4) == "mdat") {
      QByteArray zeroed = mp4;
      // Only the payload after the 8-byte box header is zeroed, so sizes, types and the index's
      // offsets stay as they were.
      std::fill(zeroed.begin() + at + 8, zeroed.begin() + at + size, '\0');
      return zeroed;
    }
    at += size;
  }
  return {};
}

QByteArray withClaimedLength(const QByteArray& matroska, double seconds) {
  // The Duration element (ID 0x4489, an 8-byte float), in the default timestamp scale of 1 ms.
  const qsizetype at = matroska.indexOf(QByteArray::fromHex("448988"));
  if (at < 0 || at + 11 > matroska.size()) return {};
  const double milliseconds = seconds * 1000;
  quint64 bits = 0;
  // The double's bits are written high byte first, as EBML floats are big-endian: 2.5 seconds
  // become 2500.0 ms.
  std::memcpy(&bits, &milliseconds, sizeof bits);
  QByteArray claimed = matroska;
  for (int i = 0; i < 8; ++i) claimed[at + 3 + i] = char(bits >> (56 - 8 * i));
  return claimed;
}

QByteArray withDeclaredSize(const QByteArray& mpeg2, QSize declared) {
  const int width = declared.width(), height = declared.height();
  QByteArray patched = mpeg2;
  bool found = false;
  // The sequence header holds the low 12 bits of each side; its extension (ID 1) the next 2.
  for (qsizetype at = patched.indexOf(QByteArray::fromHex("000001b3")); at >= 0 && at + 7 <= patched.size();
       at = patched.indexOf(QByteArray::fromHex("000001b3"), at + 4)) {
    // Width bits 11 to 4 fill one byte. Width bits 3 to 0 and height bits 11 to 8 share the next,
    // and the last takes the height's low byte: 1920 by 1080 gives 0x78, 0x04, 0x38.
    patched[at + 4] = char((width >> 4) & 0xff);
    patched[at + 5] = char((width & 0xf) << 4 | ((height >> 8) & 0xf));
    patched[at + 6] = char(height & 0xff);
    found = true;
  }
  for (qsizetype at = patched.indexOf(QByteArray::fromHex("000001b5")); at >= 0 && at + 7 <= patched.size();
       at = patched.indexOf(QByteArray::fromHex("000001b5"), at + 4)) {
    // Only the sequence extension, whose ID is the high nibble after the start code, carries size
    // bits.
    if ((uchar(patched[at + 4]) >> 4) != 1) continue;
    // Width bit 13 is this byte's last bit. Width bit 12 and height bits 13 and 12 lead the next
    // byte, so 16383 a side sets all four.
    patched[at + 5] = char((uchar(patched[at + 5]) & 0xfe) | ((width >> 13) & 1));
    patched[at + 6] = char((uchar(patched[at + 6]) & 0x1f) | ((width >> 12) & 1) << 7 | ((height >> 12) & 3) << 5);
  }
  return found ? patched : QByteArray();
}
