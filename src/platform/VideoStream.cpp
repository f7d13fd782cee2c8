#include "platform/VideoStream.h"

#include "platform/DecodeLimits.h"
#include "platform/InputFile.h"
#include "platform/ReasonTexts.h"
#include "platform/VideoFormats.h"

#include <QTimeZone>

#include <algorithm>
#include <cerrno>
#include <cmath>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
}

namespace {

// libav's own messages are for developers; a file it cannot read gets its reason instead.
void quietOnce() {
  static const bool quiet = [] {
    av_log_set_level(AV_LOG_QUIET);
    return true;
  }();
  (void)quiet;
}

// A few demuxed packets for each frame decoded (sound, subtitles, a second picture track): more
// is a container that keeps handing out packets without pictures.
constexpr int kPacketsPerFrame = 8;
// No video is stored at a sample aspect ratio further from square than this (anamorphic film is
// 2:1); beyond, the ratio is taken for damage and the pixels as square.
constexpr double kWidestSampleAspect = 8;

QString libavText(int error) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(error, text, sizeof text);
  return QString::fromUtf8(text);
}

int interrupted(void* input) { return static_cast<const VideoInput*>(input)->pastDeadline() ? 1 : 0; }

// The display matrix's rotation as a clockwise quarter turn: the matrix turns the frame
// counterclockwise by the angle it gives, so the frame is shown turned back by as much.
int clockwiseTurnOf(const AVStream& stream) {
  std::size_t size = 0;
  const uint8_t* data = av_stream_get_side_data(&stream, AV_PKT_DATA_DISPLAYMATRIX, &size);
  if (!data || size < 9 * sizeof(int32_t)) return 0;
  const double counterclockwise = av_display_rotation_get(reinterpret_cast<const int32_t*>(data));
  if (!std::isfinite(counterclockwise)) return 0;
  const long quarters = std::lround(-counterclockwise / 90);
  return int(((quarters % 4) + 4) % 4) * 90;
}

QDateTime createdOf(const AVDictionary* metadata) {
  const AVDictionaryEntry* entry = av_dict_get(metadata, "creation_time", nullptr, 0);
  if (!entry) return {};
  // libavformat gives it in UTC ("2024-05-01T10:20:30.000000Z"); shown as the local clock read
  // it, as a photo's EXIF time is.
  QDateTime time = QDateTime::fromString(QString::fromLatin1(entry->value), Qt::ISODateWithMs);
  if (!time.isValid()) return {};
  if (time.timeSpec() == Qt::LocalTime) time.setTimeZone(QTimeZone::utc());
  return time.toLocalTime();
}

}  // namespace

VideoStream::VideoStream(const InputFile& file, std::chrono::steady_clock::time_point deadline) : input_(file, deadline) {
  quietOnce();
  if (file.size() == 0)
    error_ = reason_texts::emptyFile();
  else if (!input_.context())
    error_ = reason_texts::outOfMemoryDecoding();
  else
    open();
}

VideoStream::~VideoStream() {
  av_frame_free(&skipped_);
  av_frame_free(&frame_);
  av_packet_free(&packet_);
  avcodec_free_context(&decoder_);
  avformat_close_input(&format_);
}

QString VideoStream::reasonOf(int error) const {
  if (input_.pastDeadline()) return reason_texts::videoTooSlow(decode_limits::kVideoReadSeconds);
  if (error == AVERROR(ENOMEM)) return reason_texts::outOfMemoryDecoding();
  return reason_texts::unreadableVideo(libavText(error));
}

void VideoStream::open() {
  format_ = avformat_alloc_context();
  if (!format_) {
    error_ = reason_texts::outOfMemoryDecoding();
    return;
  }
  format_->pb = input_.context();
  format_->flags |= AVFMT_FLAG_CUSTOM_IO;
  format_->interrupt_callback = {&interrupted, &input_};
  // The container is known by its content: the name is no part of what libavformat is given.
  if (const int failed = avformat_open_input(&format_, nullptr, nullptr, nullptr); failed < 0) {
    error_ = reasonOf(failed);
    return;
  }
  if (const int failed = avformat_find_stream_info(format_, nullptr); failed < 0) {
    error_ = reasonOf(failed);
    return;
  }
  const int index = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (index < 0) {
    const bool sound = av_find_best_stream(format_, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0;
    error_ = sound ? reason_texts::audioOnlyVideo() : reason_texts::noVideoTrack();
    return;
  }
  stream_ = format_->streams[index];
  // Only the picture track is read past its packets' headers.
  for (unsigned i = 0; i < format_->nb_streams; ++i)
    if (int(i) != index) format_->streams[i]->discard = AVDISCARD_ALL;
  info_ = readInfo();
  codec_ = avcodec_find_decoder(stream_->codecpar->codec_id);
  if (!codec_)
    error_ = reason_texts::unsupportedVideoCodec(info_.codec);
  else if (qint64(stream_->codecpar->width) * stream_->codecpar->height > decode_limits::kVideoPixelBudget ||
           qint64(info_.display.width()) * info_.display.height() > decode_limits::kVideoPixelBudget)
    error_ = decode_limits::tooLargeReason(info_.display);
}

VideoInfo VideoStream::readInfo() const {
  VideoInfo info;
  if (format_->duration != AV_NOPTS_VALUE && format_->duration > 0)
    info.seconds = double(format_->duration) / AV_TIME_BASE;
  else if (stream_->duration != AV_NOPTS_VALUE && stream_->duration > 0)
    info.seconds = double(stream_->duration) * av_q2d(stream_->time_base);
  const AVCodecParameters& coded = *stream_->codecpar;
  const AVRational guessed = av_guess_sample_aspect_ratio(format_, stream_, nullptr);
  const double aspect = guessed.num > 0 && guessed.den > 0 ? av_q2d(guessed) : 1;
  const bool plausible = aspect <= kWidestSampleAspect && aspect >= 1 / kWidestSampleAspect;
  const QSize shown(std::max(1, int(std::lround(coded.width * (plausible ? aspect : 1)))), coded.height);
  info.clockwiseTurn = clockwiseTurnOf(*stream_);
  info.display = info.clockwiseTurn % 180 ? shown.transposed() : shown;
  info.codec = video_formats::codecName(QString::fromLatin1(avcodec_get_name(coded.codec_id)));
  info.created = createdOf(format_->metadata);
  if (!info.created.isValid()) info.created = createdOf(stream_->metadata);
  return info;
}

bool VideoStream::startDecoding(QSize neededUpright) {
  if (!error_.isEmpty()) return false;
  decoder_ = avcodec_alloc_context3(codec_);
  packet_ = av_packet_alloc();
  frame_ = av_frame_alloc();
  skipped_ = av_frame_alloc();
  if (!decoder_ || !packet_ || !frame_ || !skipped_ || avcodec_parameters_to_context(decoder_, stream_->codecpar) < 0) {
    error_ = reason_texts::outOfMemoryDecoding();
    return false;
  }
  decoder_->pkt_timebase = stream_->time_base;
  decoder_->max_pixels = decode_limits::kVideoPixelBudget;
  // One thread: the decoding workers take a frame each already, one per core. Threads of its
  // own would hold more frames in memory (25 MB each in a 4K 10-bit clip) for no more speed, and
  // take the cores a run given one thread leaves to others.
  decoder_->thread_count = 1;
  // The largest reduction the decoder offers whose frames still cover what is needed: the
  // reduction a side needs is its coded length over its needed length, shown length for length.
  const QSize needed = info_.clockwiseTurn % 180 ? neededUpright.transposed() : neededUpright;
  const QSize shown = info_.clockwiseTurn % 180 ? info_.display.transposed() : info_.display;
  const auto reducedCovers = [&](int lowres) {
    const int width = -((-decoder_->width) >> lowres), height = -((-decoder_->height) >> lowres);
    return qint64(width) * shown.width() >= qint64(needed.width()) * decoder_->width &&
           height >= needed.height();
  };
  int lowres = 0;
  while (needed.isValid() && lowres < codec_->max_lowres && reducedCovers(lowres + 1)) ++lowres;
  decoder_->lowres = lowres;
  if (const int failed = avcodec_open2(decoder_, codec_, nullptr); failed < 0) {
    error_ = failed == AVERROR(ENOMEM) ? reason_texts::outOfMemoryDecoding() : reason_texts::unsupportedVideoCodec(info_.codec);
    return false;
  }
  return true;
}

void VideoStream::seekTo(double seconds) {
  if (!decoder_) return;
  const AVRational base = stream_->time_base;
  const std::int64_t start = stream_->start_time != AV_NOPTS_VALUE ? stream_->start_time : 0;
  // A length claimed in the millions of hours must not overflow on its way into the stream's
  // units: the time sought is then simply beyond every frame there is.
  const double units = std::clamp(seconds * base.den / base.num, 0.0, double(INT64_MAX / 4));
  // Rounded up: in a coarse time base (a tick per frame) the frame before the time is not at it.
  target_ = start + std::int64_t(std::ceil(units - 1e-6));
  const bool moved = av_seek_frame(format_, stream_->index, target_, AVSEEK_FLAG_BACKWARD) >= 0;
  if (moved) avcodec_flush_buffers(decoder_);
  av_frame_unref(skipped_);
  draining_ = false;
  ended_ = false;
  awaitingKey_ = moved && units > 0;
}

const AVFrame* VideoStream::finish() {
  ended_ = true;
  if (!skipped_->data[0]) return nullptr;
  av_frame_unref(frame_);
  av_frame_move_ref(frame_, skipped_);
  return frame_;
}

const AVFrame* VideoStream::next() {
  if (!decoder_ || ended_) return nullptr;
  while (true) {
    if (input_.pastDeadline() || decoded_ >= decode_limits::kVideoDecodedFrames ||
        packetsRead_ >= kPacketsPerFrame * decode_limits::kVideoDecodedFrames)
      return finish();
    const int received = avcodec_receive_frame(decoder_, frame_);
    if (received == 0) {
      ++decoded_;
      const std::int64_t time = frame_->best_effort_timestamp;
      if (time == AV_NOPTS_VALUE || time >= target_) {
        av_frame_unref(skipped_);
        return frame_;
      }
      av_frame_unref(skipped_);
      av_frame_move_ref(skipped_, frame_);
      continue;
    }
    if (received != AVERROR(EAGAIN)) {
      if (received != AVERROR_EOF) lastError_ = received;
      return finish();
    }
    const int read = av_read_frame(format_, packet_);
    ++packetsRead_;
    if (read < 0) {
      // The end of the data, or damage no packet can be found past: what the decoder holds is
      // still given.
      if (read != AVERROR_EOF) lastError_ = read;
      if (draining_) return finish();
      draining_ = true;
      avcodec_send_packet(decoder_, nullptr);
      continue;
    }
    // A container may land short of a key frame (an MPEG transport stream seeks by estimate):
    // the frames before the next key frame would decode as grey smears.
    const bool ours = packet_->stream_index == stream_->index;
    if (ours && (packet_->flags & AV_PKT_FLAG_KEY)) awaitingKey_ = false;
    if (ours && !awaitingKey_) {
      // A frame shown before the time sought is needed only when later frames refer to it: the
      // others are not decoded at all, most of the way from the key frame in a stream with B-frames.
      const bool early = packet_->pts != AV_NOPTS_VALUE && packet_->pts < target_;
      decoder_->skip_frame = early ? AVDISCARD_NONREF : AVDISCARD_DEFAULT;
      // A damaged packet is passed over; the frames after it may still decode.
      if (const int failed = avcodec_send_packet(decoder_, packet_); failed < 0) lastError_ = failed;
    }
    av_packet_unref(packet_);
  }
}

double VideoStream::secondsOf(const AVFrame& frame) const {
  if (frame.best_effort_timestamp == AV_NOPTS_VALUE) return 0;
  const std::int64_t start = stream_->start_time != AV_NOPTS_VALUE ? stream_->start_time : 0;
  return double(frame.best_effort_timestamp - start) * av_q2d(stream_->time_base);
}

QString VideoStream::whyNoFrame() const {
  if (!error_.isEmpty()) return error_;
  if (input_.pastDeadline()) return reason_texts::videoTooSlow(decode_limits::kVideoReadSeconds);
  return reason_texts::noVideoFrame(lastError_ ? libavText(lastError_) : QStringLiteral("no frame data"));
}
