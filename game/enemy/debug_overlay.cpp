/*
 * Turns live enemy state into text and screen labels. morvaMindLines() looks everything up afresh
 * and builds the lines; the panel joins them with newlines, morvaMindLine() with bars for a dump.
 * input() flips the switch, and present() writes a due dump, then refreshes the canvas or destroys
 * it. Drawing goes through ensureRoot(), which builds the canvas and a fixed pool of markers on
 * first use, and placeMarkers(), which hands those markers to the points the camera can see.
 */
#include "game/enemy/debug_overlay.h"

#include <cmath>
#include <cstdio>

#include "engine/nav/nav_components.h"
#include "engine/render/camera.h"
#include "engine/ui/bindings.h"
#include "engine/ui/graphics.h"
#include "engine/ui/input.h"
#include "engine/ui/layout.h"
#include "game/enemy/enemy_eye.h"
#include "game/enemy/morva_flags.h"

namespace morva::game {

namespace {

constexpr const char* kNewMarker = "TempNavObjects(Clone)";
constexpr const char* kOldMarker = "(Clone)Old";
const Color kPanelColor{0.02f, 0.02f, 0.03f, 0.72f};
const Color kTextColor{1.0f, 0.92f, 0.55f, 1};
const Color kMarkerColor{0.35f, 1.0f, 0.45f, 1};

// Looked up by name on each call instead of being kept, so no pointer outlives her object. Null
// when the object or its component is missing.
EnemyAIMorva* findMorva(World& world) {
  Object* her = world.find("MorvaParent");
  return her ? her->getComponent<EnemyAIMorva>() : nullptr;
}

EnemyEye* findEye(World& world) {
  Object* eye = world.find("MorvaEyes");
  return eye ? eye->getComponent<EnemyEye>() : nullptr;
}

// Text beyond 255 characters is cut off. The values go straight to snprintf, so they must match
// the pattern, and a std::string has to be passed as c_str().
std::string format(const char* pattern, auto... values) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, pattern, values...);
  return buffer;
}

std::string at(const Vec3& p) {
  return format("(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
}

const char* yesNo(bool on) {
  return on ? "YES" : "no";
}

// Several causes can hold at once and are joined, as in "arrow, pepper". The first stage of pepper
// hides the later one: with both pepper flags set only "pepper" is listed, and "blinded" appears
// once hitByPepperStart has dropped.
std::string knockOut(const EnemyAIMorva& m) {
  std::string out;
  auto add = [&](bool on, const char* name) {
    if (on) out += (out.empty() ? "" : ", ") + std::string(name);
  };
  add(m.hitByArrow, "arrow");
  add(m.hitByGun, "gun");
  add(m.hitByCar, "car");
  add(m.freeze, "freeze trap");
  add(m.bastuKilled, "sauna");
  add(m.hitByPepperStart, "pepper");
  add(m.hitByPepper && !m.hitByPepperStart, "blinded");
  return out.empty() ? "none" : out;
}

struct Markers {
  std::vector<Vec3> fresh, old;
};

// The noise markers are found by their names, which mark whether she still heads for them.
Markers noiseMarkers(World& world) {
  Markers m;
  for (Object* o : world.allObjects()) {
    if (!o->activeInHierarchy()) continue;
    if (o->name() == kNewMarker) m.fresh.push_back(o->transform().position());
    if (o->name() == kOldMarker) m.old.push_back(o->transform().position());
  }
  return m;
}

std::string pathLine(const EnemyAIMorva& m) {
  const NavMeshAgent* agent = m.navComponent;
  // navComponent is filled in by her start(), so before that the agent is taken from her object.
  if (!agent) agent = m.object().getComponent<NavMeshAgent>();
  if (!agent || !agent->hasPath()) return "path: none";
  const auto& corners = agent->pathCorners();
  std::string line =
      format("path: %d corners, %.1f m left:", int(corners.size()), agent->remainingDistance());
  // Six corners give a count of 6, the first four positions and then "...", which keeps the line
  // short.
  for (size_t i = 0; i < corners.size() && i < 4; ++i) line += " " + at(corners[i]);
  if (corners.size() > 4) line += " ...";
  return line;
}

std::string eyeLine(World& world) {
  EnemyEye* eye = findEye(world);
  if (!eye) return "eye: none";
  // The eye keeps its range and distance squared, hence the roots: a seeRange of 225 prints as
  // "15.0 m (225 m2)".
  return format("eye: %s%s, range %.1f m (%.0f m2), player %.1f m from her eye",
                verdictName(eye->lastVerdict), eye->enabled() ? "" : " (eye off)",
                std::sqrt(eye->seeRange), eye->seeRange, std::sqrt(eye->lastSquaredDistance));
}

}  // namespace

std::vector<std::string> morvaMindLines(World& world) {
  EnemyAIMorva* m = findMorva(world);
  if (!m) return {};
  std::vector<std::string> lines;
  lines.push_back(format("MORVA  at %s  mind %s", at(m->object().transform().position()).c_str(),
                         m->enabled() ? "on" : "off"));
  lines.push_back(format("hunting %s  following %s  seeing %s  hearing %s  searching %s",
                         yesNo(m->huntPlayer), yesNo(m->morvaIsFollow), yesNo(m->seePlayer),
                         yesNo(m->morvaHearObject),
                         yesNo(m->MorvaSearching || m->startTimerSearch)));
  lines.push_back(format("door %s  locked door %s  knock-out: %s", yesNo(m->morvaSeeDoor),
                         yesNo(m->morvaSeeLockedDoor), knockOut(*m).c_str()));
  // The goal's distance is the one she decides by, not always the straight line: measure() raises
  // it to at least 5 m on another storey, so a goal 4.3 m right above her shows 5.0. Without a
  // target it keeps its last value.
  lines.push_back(format("target: %s, %.1f m   player %.1f m away",
                         m->target ? m->target->name().c_str() : "none", m->distanceWaypoint,
                         m->distance));
  lines.push_back(pathLine(*m));
  lines.push_back(eyeLine(world));
  Markers noise = noiseMarkers(world);
  std::string markers =
      format("noise markers: %d new, %d old", int(noise.fresh.size()), int(noise.old.size()));
  if (!noise.fresh.empty()) markers += ", newest at " + at(noise.fresh.back());
  lines.push_back(markers);
  return lines;
}

std::string morvaMindLine(World& world) {
  std::string out;
  for (const auto& line : morvaMindLines(world)) out += (out.empty() ? "" : " | ") + line;
  return out;
}

// --- the switch

void MorvaMindOverlay::input(World& world) {
  auto* in = world.service<Input>();
  if (!in || !in->bindings()) return;
  int presses = 0;
  for (const std::string& name : in->bindings()->morvaDebug) {
    // rfind from position 0 is a prefix test, and substr(8) drops the eight characters of
    // "gamepad.".
    if (name.rfind("gamepad.", 0) == 0)
      presses += in->gamepadButtonPresses(Input::gamepadButtonCode(name.substr(8)));
    else
      presses += in->keyPresses(Input::keyCode(name));
  }
  // Presses on all bound keys are added up and only an odd sum toggles, so two presses within one
  // frame cancel out.
  if (presses % 2) shown = !shown;
}

void MorvaMindOverlay::present(World& world) {
  // The small tolerance keeps rounding in the clock from putting a dump off by a frame. Dumps do
  // not depend on the panel being shown.
  if (dumpEvery > 0 && world.time().time + 1e-6 >= nextDump_) {
    // Counted from now, not from the time it was due: with an interval of 5 s, a dump at 5.1 leads
    // to one at 10.1, and a long frame is not followed by a burst.
    nextDump_ = world.time().time + dumpEvery;
    std::string line = morvaMindLine(world);
    if (!line.empty() && print) print(format("%8.2f s  ", world.time().time) + line);
  }
  if (shown && findMorva(world))
    show(world);
  else
    hide(world);
}

// --- what is drawn

namespace {

Object* textObject(World& world, const char* name, Object* parent, int fontSize, Color color,
                   const char* alignment) {
  Object* o = world.create(name, parent);
  o->addComponent<RectTransform>();
  auto* text = o->addComponent<Text>();
  text->fontSize = fontSize;
  text->color = color;
  text->alignment = alignment;
  text->wrap = false;
  return o;
}

void placeAt(Object& o, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 offset = {0, 0}) {
  auto* r = o.getComponent<RectTransform>();
  r->anchorMin = r->anchorMax = {anchor.x, anchor.y, 0};
  r->pivot = {pivot.x, pivot.y, 0};
  r->sizeDelta = {size.x, size.y, 0};
  r->anchoredPosition = {offset.x, offset.y, 0};
}

}  // namespace

// Builds the canvas once and returns the same one until hide() destroys it.
Object* MorvaMindOverlay::ensureRoot(World& world) {
  if (root_) return root_.get();
  Object* root = world.create(kRootName);
  root->addComponent<Canvas>()->sortOrder = kSortOrder;
  // Must stay the root's first child, with the text as its own first child, since show() reaches
  // both by index.
  Object* panel = world.create("Panel", root);
  panel->addComponent<RectTransform>();
  auto* image = panel->addComponent<Image>();
  image->color = kPanelColor;
  image->raycastTarget = false;  // the game's controls stay under the finger
  placeAt(*panel, {0, 1}, {0, 1}, {760, 148}, {8, -8});
  Object* text = textObject(world, "Text", panel, 18, kTextColor, "UpperLeft");
  placeAt(*text, {0, 1}, {0, 1}, {744, 140}, {10, -6});
  for (int i = 0; i < kMaxMarkers; ++i) {
    Object* marker = textObject(world, "Marker", root, 22, kMarkerColor, "MiddleCenter");
    placeAt(*marker, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 28});
    // Markers start hidden and appear when placeMarkers() gives them a point.
    marker->setActive(false);
  }
  root_.reset(root);
  return root;
}

void MorvaMindOverlay::show(World& world) {
  Object* root = ensureRoot(world);
  std::string text;
  for (const auto& line : morvaMindLines(world)) text += (text.empty() ? "" : "\n") + line;
  if (Object* panel = root->children().empty() ? nullptr : root->children()[0])
    if (!panel->children().empty())
      if (auto* t = panel->children()[0]->getComponent<Text>()) t->text = text;
  placeMarkers(world, *root);
}

void MorvaMindOverlay::hide(World& world) {
  if (root_) world.destroy(root_.get());
  // Cleared so that the next show() builds a new canvas.
  root_.reset(nullptr);
}

// Each point of interest is placed where the rendering camera sees it.
void MorvaMindOverlay::placeMarkers(World& world, Object& root) {
  struct Point {
    Vec3 at;
    const char* label;
  };
  // The order of filling is the order of priority: she, her target, her path, new noises, then old
  // ones. With more than kMaxMarkers points in view, the last are not drawn.
  std::vector<Point> points;
  if (EnemyAIMorva* m = findMorva(world)) {
    points.push_back({m->object().transform().position() + Vec3(0, 1.3f, 0), "M"});
    if (m->target) points.push_back({m->target->transform().position(), "T"});
    const NavMeshAgent* agent = m->object().getComponent<NavMeshAgent>();
    if (agent && agent->hasPath())
      for (const Vec3& corner : agent->pathCorners()) points.push_back({corner, "o"});
  }
  Markers noise = noiseMarkers(world);
  for (const Vec3& p : noise.fresh) points.push_back({p, "N"});
  for (const Vec3& p : noise.old) points.push_back({p, "n"});

  Camera* cam = findRenderingCamera(world);
  // Only the ratio of these numbers is used, so 16 by 9 serves when the input service gives no
  // usable size.
  Vec2 screen{16, 9};
  if (auto* in = world.service<Input>(); in && in->screenSize().x > 0 && in->screenSize().y > 0)
    screen = in->screenSize();
  size_t next = 0;
  for (Object* marker : root.children()) {
    // The panel is also a child of the root and is passed over here.
    if (!marker->getComponent<Text>() || marker->name() != "Marker") continue;
    bool placed = false;
    // Points out of view are used up without costing a marker. If the second of three points is
    // behind the camera, the first two markers take points one and three and the rest are hidden;
    // without a camera all are.
    while (!placed && cam && next < points.size()) {
      const Point& p = points[next++];
      Vec3 v = cam->worldToViewportPoint(p.at, screen.x / screen.y);
      // Written as a negated "inside" test so that a NaN coordinate is rejected too.
      if (!(v.z > 0 && v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1)) continue;
      marker->getComponent<Text>()->text = p.label;
      // Viewport coordinates serve directly as the anchor: x = 0.25 puts the label a quarter of
      // the way across the canvas.
      placeAt(*marker, {v.x, v.y}, {0.5f, 0.5f}, {40, 28});
      placed = true;
    }
    marker->setActive(placed);
  }
}

}  // namespace morva::game
