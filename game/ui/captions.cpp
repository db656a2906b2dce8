/*
 * Turns the audio service's record of started sounds into one line of text for players who need
 * captions. Each frame SoundCaptions walks the plays it has not seen yet, looks each up by clip
 * name and object path, adds the side it came from and shows it until its time on the audio clock
 * runs out. The lookup, the side and the wording are free functions without state; only the
 * reading position and the end time are kept between frames.
 */
#include "game/ui/captions.h"

#include <cmath>
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/ui/graphics.h"
#include "game/flow/settings_keys.h"

namespace morva::game {
namespace {

// A clip whose name starts with `clip`, played on an object whose path contains `source`
// (empty: any object), gets `caption`. The first row that matches wins.
struct CaptionRow {
  std::string_view clip, source, caption;
};
// Matching is case-sensitive. The step row alone asks for a source, so a step on an object without
// "Morva" in its path gets no caption.
constexpr CaptionRow kCaptions[] = {
    {"step", "Morva", "Morva's steps"},
    {"mutter", "", "Morva mutters"},
    {"skratt", "", "Morva laughs"},
    {"laugh", "", "Morva laughs"},
    {"doorOpen", "", "A door opens"},
    {"doorClose", "", "A door closes"},
    {"doorRattle", "", "A locked door rattles"},
    {"garageDoor", "", "The garage door"},
    {"cageDoor", "", "A cage door"},
    {"vaseBreak", "", "Something breaks"},
    {"glassBreak", "", "Glass breaks"},
    {"plateBreak", "", "A plate breaks"},
    {"metalClang", "", "Metal clangs"},
    {"paintingFall", "", "A painting falls"},
    {"thud", "", "Something falls"},
    {"huntTheme", "", "Hunt music: Morva is after you"},
};

bool startsWith(std::string_view text, std::string_view prefix) {
  // A text shorter than the prefix is no problem: `substr` stops at its end and the comparison
  // fails.
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

SoundSide sideOf(Vec3 listenerPosition, Vec3 listenerForward, Vec3 position) {
  float dx = position.x - listenerPosition.x, dz = position.z - listenerPosition.z;
  float fx = listenerForward.x, fz = listenerForward.z;
  // Both are squared lengths: closer than 0.01 on the ground there is no side to tell, and a
  // listener looking straight up or down has no ground direction.
  if (dx * dx + dz * dz < 1e-4f || fx * fx + fz * fz < 1e-8f) return SoundSide::None;
  // Left-handed, y up: x right of a view along z; the bearing is clockwise from straight ahead.
  float ahead = dx * fx + dz * fz;
  // Facing z (0, 1), a sound 3 to the right has dx 3 and dz 0: ahead is 0, right is 3, the bearing
  // 90, so Right.
  float right = dx * fz - dz * fx;
  float bearing = std::atan2(right, ahead) * 180.0f / 3.14159265f;
  // Ahead and Behind are quarter circles that include their edges, so exactly 45 is Ahead and 135
  // is Behind.
  if (std::abs(bearing) <= 45) return SoundSide::Ahead;
  if (std::abs(bearing) >= 135) return SoundSide::Behind;
  return bearing > 0 ? SoundSide::Right : SoundSide::Left;
}

std::string captionFor(const std::string& clip, const std::string& objectPath) {
  for (const CaptionRow& row : kCaptions)
    if (startsWith(clip, row.clip) &&
        (row.source.empty() || objectPath.find(row.source) != std::string::npos))
      return std::string(row.caption);
  return {};
}

std::string withSide(const std::string& caption, SoundSide side) {
  switch (side) {
    case SoundSide::Left:
      return "\u00ab " + caption;
    case SoundSide::Right:
      return caption + " \u00bb";
    case SoundSide::Ahead:
      return caption + ", ahead";
    case SoundSide::Behind:
      return caption + ", behind";
    case SoundSide::None:
      break;
  }
  return caption;
}

void SoundCaptions::declare(Declaration& d) {
  d.field("line", line);
  d.field("showSeconds", showSeconds);
}

void SoundCaptions::update() {
  Audio* audio = world().service<Audio>();
  if (!audio) return;
  const auto& plays = audio->plays();
  if (heard_ > plays.size()) heard_ = 0;  // the record was cleared
  bool on = settings().getInt(keys::kCaptions) == 1;
  // Runs with captions off too, so that switching them on does not bring up old sounds.
  for (; heard_ < plays.size(); ++heard_) {
    const PlayRecord& play = plays[heard_];
    std::string caption = on ? captionFor(play.clip, play.objectPath) : std::string();
    if (caption.empty()) continue;
    SoundSide side = SoundSide::None;
    // A sound all around the listener (the music) has no side.
    if (const Object* ear = audio->listenerObject(); ear && play.spatialBlend > 0.5f)
      side = sideOf(ear->transform().position(), ear->transform().forward(), play.position);
    // Several captions in one frame overwrite each other; the last one stays and its full time
    // counts from now.
    show(withSide(caption, side));
    shownUntil_ = audio->clock() + showSeconds;
  }
  // Switching the option off clears the line at once.
  if (!on || audio->clock() >= shownUntil_) show("");
}

void SoundCaptions::show(const std::string& text) {
  use(line, [&text](Text& t) { t.text = text; });
}

}  // namespace morva::game
