/*
 * Turns the keys of one object node into its transform, active flag, tag and engine components.
 * ReadTransform sets the object's own values, while ReadComponents walks a table that pairs a key
 * with the function that adds and fills that component. A typical reader adds the component, takes
 * a short form if there is one, otherwise wants an object and copies its keys, reporting problems
 * to the SceneContext and carrying on. The scene builder runs both over the whole scene before it
 * reads animators, behaviour fields and tweens, which may ask what another object carries.
 */
#include "platform/scenefile/component_reader.h"

#include "platform/engine/sprite_ref.h"
#include "platform/scenefile/binding_reader.h"
#include "platform/scenefile/value_reader.h"

namespace scenefile {
namespace {

using engine::Vec2;

// The words a scene may write for "fill_method"; ReadScreenImage hands this table to ReadChoice.
constexpr std::pair<const char*, engine::FillMethod> kFillMethods[] = {{"horizontal", engine::FillMethod::kHorizontal},
                                                                       {"vertical", engine::FillMethod::kVertical},
                                                                       {"radial", engine::FillMethod::kRadial}};

constexpr std::pair<const char*, engine::TextAlign> kAligns[] = {
    {"left", engine::TextAlign::kLeft}, {"center", engine::TextAlign::kCenter}, {"right", engine::TextAlign::kRight}};

// A component's value must be its short form or an object; null means "none" (over a template).
// A broken value still makes its component, so that what points at it is not reported as well.
bool IsObject(const Value& v, const char* shape, const Where& at, SceneContext& ctx) {
  if (v.is_object()) return true;
  // `shape` completes the sentence "expected ..., got ...", so callers pass a noun phrase that
  // also names the short form where there is one.
  ctx.Report(at, std::string("expected ") + shape + ", got " + engine::DescribeValue(v));
  return false;
}

// The component is added before the value is looked at, so a value of the wrong type leaves a
// sprite renderer as Add made it. A plain string is the short form and sets the sprite id alone.
void ReadSprite(const Value& v, GameObject& o, const Where& at, SceneContext& ctx) {
  auto& s = o.Add<engine::SpriteRenderer>();
  engine::SpriteRef id;
  if (v.is_string()) {
    if (ReadValue(v, id, at, ctx)) s.sprite = id.id;
    return;
  }
  if (!IsObject(v, "a sprite id or {\"id\", \"color\", ...}", at, ctx)) return;
  const Fields f(v, {"id", "color", "order", "size", "flip_x", "flip_y", "enabled", "mask", "masked"}, at, ctx);
  if (ReadKey(f, "id", id, at, ctx)) s.sprite = id.id;
  ReadKey(f, "color", s.color, at, ctx);
  ReadKey(f, "order", s.sorting_order, at, ctx);
  // Read into a local first: the component's size is assigned only after a successful read, so a
  // missing or broken "size" leaves it as Add made it.
  if (f.Has("size")) {
    Vec2 size;
    if (ReadKey(f, "size", size, at, ctx)) s.size = size;
  }
  ReadKey(f, "flip_x", s.flip_x, at, ctx);
  ReadKey(f, "flip_y", s.flip_y, at, ctx);
  ReadKey(f, "enabled", s.enabled, at, ctx);
  ReadKey(f, "mask", s.mask, at, ctx);
  ReadKey(f, "masked", s.masked, at, ctx);
}

// Unlike the other readers, this one can finish without adding anything: false gives no collider,
// and true gives one as Add makes it. That is why Add comes after the boolean test and not at the
// top.
void ReadCollider(const Value& v, GameObject& o, const Where& at, SceneContext& ctx) {
  if (v.is_boolean()) {
    if (v.get<bool>()) o.Add<engine::BoxCollider>();
    return;
  }
  auto& c = o.Add<engine::BoxCollider>();
  if (!IsObject(v, "true or {\"size\", \"offset\", \"trigger\", \"enabled\"}", at, ctx)) return;
  const Fields f(v, {"size", "offset", "trigger", "enabled"}, at, ctx);
  if (f.Has("size")) {
    Vec2 size;
    if (ReadKey(f, "size", size, at, ctx)) c.size = size;
  }
  ReadKey(f, "offset", c.offset, at, ctx);
  ReadKey(f, "trigger", c.trigger, at, ctx);
  ReadKey(f, "enabled", c.enabled, at, ctx);
}

// The short form is a sound id; looping, volume and play_on_awake then stay as Add made them. The
// id is read through a SoundRef, and only its `id` goes into the component.
void ReadAudio(const Value& v, GameObject& o, const Where& at, SceneContext& ctx) {
  auto& a = o.Add<engine::AudioSource>();
  engine::SoundRef clip;
  if (v.is_string()) {
    if (ReadValue(v, clip, at, ctx)) a.clip = clip.id;
    return;
  }
  if (!IsObject(v, "a sound id or {\"clip\", \"loop\", \"volume\", \"play_on_awake\"}", at, ctx)) return;
  const Fields f(v, {"clip", "loop", "volume", "play_on_awake"}, at, ctx);
  if (ReadKey(f, "clip", clip, at, ctx)) a.clip = clip.id;
  ReadKey(f, "loop", a.loop, at, ctx);
  ReadKey(f, "volume", a.volume, at, ctx);
  ReadKey(f, "play_on_awake", a.play_on_awake, at, ctx);
}

// The limit is inclusive: 0 and 1000 pass, 1001 is reported.
constexpr int kMaxSparkles = 1000;

// There is no short form here, so even a particle system with nothing changed is written as {}.
void ReadParticles(const Value& v, GameObject& o, const Where& at, SceneContext& ctx) {
  auto& p = o.Add<engine::ParticleSystem>();
  if (!IsObject(v, "{\"color\", \"duration\", \"loop\", \"count\", ...}", at, ctx)) return;
  const Fields f(v, {"color", "duration", "loop", "count", "radius", "size", "play_on_awake"}, at, ctx);
  ReadKey(f, "color", p.color, at, ctx);
  ReadKeyWithin(f, "duration", p.duration, 0.01f, 3600, at, ctx);
  ReadKey(f, "loop", p.loop, at, ctx);
  // Every sparkle is drawn every frame.
  if (ReadKey(f, "count", p.count, at, ctx) && (p.count < 0 || p.count > kMaxSparkles)) {
    // The count is already in the component by now and is not clamped; the report is what marks it
    // as wrong. The parent `at` ends in "particles", so the problem names the field
    // "particles.count".
    const Where count_at = at.Key("count");
    ctx.Report(count_at, "must lie within 0.." + std::to_string(kMaxSparkles) + ", got " + std::to_string(p.count));
  }
  ReadKey(f, "radius", p.radius, at, ctx);
  ReadKey(f, "size", p.size, at, ctx);
  ReadKey(f, "play_on_awake", p.play_on_awake, at, ctx);
}

// The whole value is the binding, with no keys around it. If it cannot be read, the button stays
// on the object with on_press untouched.
void ReadPressButton(const Value& v, GameObject& o, const Where& at, SceneContext& ctx) {
  auto& button = o.Add<engine::PressButton>();
  engine::Binding binding;
  if (ReadBinding(v, o, at, ctx, binding)) button.on_press = std::move(binding);
}

void ReadScreenButton(const Value& v, GameObject& o, const Where& at, SceneContext& ctx) {
  auto& b = o.Add<engine::ScreenButton>();
  if (!IsObject(v, "{\"size\", \"interactable\", \"order\", \"on_click\"}", at, ctx)) return;
  const Fields f(v, {"size", "interactable", "order", "on_click"}, at, ctx);
  ReadKey(f, "size", b.size, at, ctx);
  ReadKey(f, "interactable", b.interactable, at, ctx);
  ReadKey(f, "order", b.sorting_order, at, ctx);
  const Value* clicks = f.Get("on_click");
  // A button without "on_click" is fine: it simply gets no bindings from here.
  if (!clicks) return;
  const Where clicks_at = at.Key("on_click");
  if (!clicks->is_array()) {
    ctx.Report(clicks_at, "expected a list of bindings, got " + engine::DescribeValue(*clicks));
    return;
  }
  // A binding that cannot be read is skipped and the rest keep their order, so a list of three
  // with a broken second entry gives two bindings. The position in on_click may therefore differ
  // from the one in the file, while problems use the file's index, as in
  // "screen_button.on_click[1]".
  for (size_t i = 0; i < clicks->size(); ++i) {
    const Where here = clicks_at.Index(i);
    engine::Binding binding;
    if (ReadBinding((*clicks)[i], o, here, ctx, binding)) b.on_click.push_back(std::move(binding));
  }
}

void ReadScreenImage(const Value& v, GameObject& o, const Where& at, SceneContext& ctx) {
  auto& img = o.Add<engine::ScreenImage>();
  if (!IsObject(v, "{\"sprite\", \"color\", \"size\", \"fill\", ...}", at, ctx)) return;
  const Fields f(v, {"sprite", "color", "size", "order", "fill", "fill_method", "enabled", "blocks_touches"},
                 at, ctx);
  engine::SpriteRef sprite;
  if (ReadKey(f, "sprite", sprite, at, ctx)) img.sprite = sprite.id;
  ReadKey(f, "color", img.color, at, ctx);
  ReadKey(f, "size", img.size, at, ctx);
  ReadKey(f, "order", img.sorting_order, at, ctx);
  ReadKey(f, "blocks_touches", img.blocks_touches, at, ctx);
  // Starts from the image's present fill, because the value goes through fill() and SetFill() and
  // cannot be read straight into a field as the others are.
  float fill = img.fill();
  if (ReadKey(f, "fill", fill, at, ctx)) {
    const Where fill_at = at.Key("fill");
    // Both ends are allowed: 0 and 1 pass, 1.2 is reported. The message describes the value as
    // written in the file, not the float made from it.
    if (fill < 0 || fill > 1)
      ctx.Report(fill_at, "a fill lies within 0..1, got " + engine::DescribeValue(*f.Get("fill")));
    img.SetFill(fill);
  }
  ReadChoice<engine::FillMethod>(f, "fill_method", kFillMethods, img.fill_method, at, ctx);
  ReadKey(f, "enabled", img.enabled, at, ctx);
}

void ReadRawImage(const Value& v, GameObject& o, const Where& at, SceneContext& ctx) {
  auto& img = o.Add<engine::RawImage>();
  if (!IsObject(v, "{\"picture\", \"size\", \"order\", \"enabled\", \"color\"}", at, ctx)) return;
  const Fields f(v, {"picture", "size", "order", "enabled", "color"}, at, ctx);
  // A picture may be one downloaded while playing, so the catalog cannot vouch for it.
  ReadKey(f, "picture", img.picture, at, ctx);
  ReadKey(f, "size", img.size, at, ctx);
  ReadKey(f, "order", img.sorting_order, at, ctx);
  ReadKey(f, "enabled", img.enabled, at, ctx);
  ReadKey(f, "color", img.color, at, ctx);
}

// The short form is the text itself and leaves size, colour and alignment as Add made them. Each
// branch adds its own Text, so exactly one is added whichever way the value is written.
void ReadText(const Value& v, GameObject& o, const Where& at, SceneContext& ctx) {
  if (v.is_string()) {
    o.Add<engine::Text>().text = v.get<std::string>();
    return;
  }
  auto& t = o.Add<engine::Text>();
  if (!IsObject(v, "a text or {\"text\", \"size\", \"color\", \"align\", ...}", at, ctx)) return;
  const Fields f(v, {"text", "size", "color", "align", "order", "screen", "enabled"}, at, ctx);
  ReadKey(f, "text", t.text, at, ctx);
  ReadKeyWithin(f, "size", t.font_size, 0.01f, 100, at, ctx);  // a font is made at this size
  ReadKey(f, "color", t.color, at, ctx);
  ReadChoice<engine::TextAlign>(f, "align", kAligns, t.align, at, ctx);
  ReadKey(f, "order", t.sorting_order, at, ctx);
  ReadKey(f, "screen", t.screen, at, ctx);
  ReadKey(f, "enabled", t.enabled, at, ctx);
}

void ReadCamera(const Value& v, GameObject& o, const Where& at, SceneContext& ctx) {
  auto& c = o.Add<engine::Camera>();
  if (!IsObject(v, "{\"size\", \"background\"}", at, ctx)) return;
  const Fields f(v, {"size", "background"}, at, ctx);
  // Half the view's height: zero would divide by nothing, a huge one asks for a huge canvas.
  ReadKeyWithin(f, "size", c.size, 0.01f, 10000, at, ctx);
  ReadKey(f, "background", c.background, at, ctx);
}

using ComponentReader = void (*)(const Value&, GameObject&, const Where&, SceneContext&);

// The order here, not the order in the file, is the order in which components are added. A new key
// must also go into kObjectKeys in scene_builder.cpp, the list the node's Fields is made with.
constexpr std::pair<const char*, ComponentReader> kComponents[] = {
    {"sprite", ReadSprite},
    {"collider", ReadCollider},
    {"audio", ReadAudio},
    {"particles", ReadParticles},
    {"press_button", ReadPressButton},
    {"screen_button", ReadScreenButton},
    {"screen_image", ReadScreenImage},
    {"raw_image", ReadRawImage},
    {"text", ReadText},
    {"camera", ReadCamera},
};

}  // namespace

// One local serves position, rotation and scale in turn. It reaches the object only when its own
// read succeeded, so a broken scale cannot pass on the rotation left in it. Rotation and scale
// have readers of their own because they are not read as a plain vector.
void ReadTransform(const Fields& node, GameObject& object, const Where& at, SceneContext& ctx) {
  engine::Vec3 v;
  if (const Value* p = node.Get("position")) {
    const Where here = at.Key("position");
    if (ReadValue(*p, v, here, ctx)) object.SetLocalPosition(v);
  }
  if (const Value* r = node.Get("rotation")) {
    const Where here = at.Key("rotation");
    if (ReadRotation(*r, v, here, ctx)) object.SetLocalRotation(v);
  }
  if (const Value* s = node.Get("scale")) {
    const Where here = at.Key("scale");
    if (ReadScale(*s, v, here, ctx)) object.SetLocalScale(v);
  }
  bool active = true;
  // Only false leads to a call; true, or no key at all, leaves the object's active flag alone.
  if (ReadKey(node, "active", active, at, ctx) && !active) object.SetActive(false);
  engine::Name tag;
  if (ReadKey(node, "tag", tag, at, ctx)) object.SetTag(tag);
}

void ReadComponents(const Fields& node, GameObject& object, const Where& at, SceneContext& ctx) {
  for (const auto& [key, read] : kComponents) {
    const Value* v = node.Get(key);
    // Skipped before the reader is called, since the readers would take null for a broken value
    // and still add their component.
    if (!v || v->is_null()) continue;  // null drops what a template gave
    // Where keeps only a view of the key, which is sound here because the table holds string
    // literals.
    const Where here = at.Key(key);
    read(*v, object, here, ctx);
  }
}

}  // namespace scenefile
