/*
 * Runs Exiv2's setup once per process, whichever thread comes first.
 */
#include "platform/Exiv2Start.h"

#include <exiv2/exiv2.hpp>

#include <mutex>

void startExiv2() {
  static std::once_flag started;
  std::call_once(started, [] {
    // Static, so the lock outlives this call for every later XMP use.
    static std::mutex xmpLock;
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    // Exiv2 calls this with take true to lock the passed mutex, false to unlock it.
    Exiv2::XmpParser::initialize(
        [](void* lock, bool take) {
          if (take) static_cast<std::mutex*>(lock)->lock();
          else static_cast<std::mutex*>(lock)->unlock();
        },
        &xmpLock);
    Exiv2::enableBMFF(true);
  });
}
