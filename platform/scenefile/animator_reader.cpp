/*
 * Builds an object's Animator from its "clips" and "animator" keys, reporting problems against
 * their place in the scene data and reading on where it can. ReadAnimation reads the object's own
 * clips first, because states look a clip up there before they try the file's. AnimatorReader then
 * takes the states in one pass and the state names they point at in a second, so a state may name
 * one listed after it. The object's children and behaviours must already exist, since the clips
 * are checked against them.
 */
#include "platform/scenefile/animator_reader.h"

#include <set>
#include <vector>

#include "platform/scenefile/suggest.h"
#include "platform/scenefile/value_reader.h"

namespace scenefile {
namespace {

using engine::Animator;
using engine::Name;

constexpr float kMaxSpeed = 100;  // times the clip's own pace

// A state's "next", kept with the state's index in the data. The index is stored because refused
// states are not added: if entry 1 is broken, entry 2 becomes the animator's second state, yet its
// problems must still say 2.
struct StateSource {
  const Value* next = nullptr;  // checked once every state is known
  size_t index = 0;
};

class AnimatorReader {
 public:
  // `object_at` is kept by reference, so the caller's Where must outlive the reader; `at_` is a
  // value of its own.
  AnimatorReader(GameObject& object, ClipSet& own, ClipSet& file, const Where& object_at, SceneContext& ctx)
      : object_(object), own_(own), file_(file), object_at_(object_at), at_(object_at.Key("animator")), ctx_(ctx) {}

  void Read(const Value& v) {
    if (!v.is_object()) {
      ctx_.Report(at_, "expected {\"default\", \"states\", ...}, got " + engine::DescribeValue(v));
      return;
    }
    const Fields f(v, {"default", "enabled", "keep_state_on_hide", "speed", "states"}, at_, ctx_);
    // Added before 'states' is checked, so an object whose states are broken still has an
    // animator, and bindings that need one do not report a second problem.
    Animator& animator = object_.AddAnimator();
    ReadKey(f, "keep_state_on_hide", animator.keep_state_on_hide, at_, ctx_);
    ReadKeyWithin(f, "speed", animator.speed, 0, kMaxSpeed, at_, ctx_);
    const Value* states = f.Get("states");
    const Where states_at = at_.Key("states");
    if (!states || !states->is_array() || states->empty()) {
      ctx_.Report(states ? states_at : at_, "needs 'states': [{\"name\", \"clip\"}, ...] with at least one state");
      return;
    }
    std::vector<StateSource> nexts;
    for (size_t i = 0; i < states->size(); ++i) {
      const Where here = states_at.Index(i);
      ReadState((*states)[i], animator, here, nexts, i);
    }
    // The result is not needed: ReadState has already stored the name on the state, and this pass
    // only reports a name that no state has.
    for (const StateSource& s : nexts) {
      const Where state_at = states_at.Index(s.index);
      const Where next_at = state_at.Key("next");
      CheckState(*s.next, animator, next_at);
    }
    if (const Value* d = f.Get("default")) {
      const Where default_at = at_.Key("default");
      // The get is sound because CheckState returns true only for a text. With no "default" at
      // all, the first state that was accepted is used, which is entry 1 if entry 0 was refused.
      if (CheckState(*d, animator, default_at)) animator.SetDefaultState(Name(d->get<std::string>()));
    } else if (!animator.states().empty()) {
      animator.SetDefaultState(animator.states().front().name);
    }
    bool enabled = true;
    if (ReadKey(f, "enabled", enabled, at_, ctx_)) animator.SetEnabled(enabled);
  }

 private:
  void ReadState(const Value& v, Animator& animator, const Where& at, std::vector<StateSource>& nexts, size_t i) {
    if (!v.is_object()) {
      ctx_.Report(at, "expected {\"name\", \"clip\", \"speed\", \"next\"}, got " + engine::DescribeValue(v));
      return;
    }
    const Fields f(v, {"name", "clip", "speed", "next"}, at, ctx_);
    std::string name;
    if (!ReadRequiredText(f, "name", name, at, ctx_)) return;
    Animator::State state;
    state.name = Name(name);
    // The first state of a name wins. A repeated one is dropped before its "next" is queued, so it
    // gives one problem and no more.
    if (animator.HasState(state.name)) {
      const Where name_at = at.Key("name");
      ctx_.Report(name_at, "state '" + name + "' is listed twice");
      return;
    }
    ReadKeyWithin(f, "speed", state.speed, 0, kMaxSpeed, at, ctx_);
    if (const Value* clip = f.Get("clip")) {
      const Where clip_at = at.Key("clip");
      // A clip that cannot be found leaves this null, but the state is still added, so a "next" or
      // "default" naming it stays valid.
      state.clip = FindClip(*clip, name, clip_at);
    }
    if (const Value* next = f.Get("next")) {
      // Queued even when it is not a text, so that the second pass reports the wrong type.
      nexts.push_back({next, i});
      if (next->is_string()) state.next = Name(next->get<std::string>());
    }
    animator.AddState(std::move(state));
  }

  // Returns the clip for a state: an inline one, named after the state, or one looked up by id. An
  // id in the object's own clips hides the same id in the file's. Own clips are not checked here
  // because ReadAnimation has done that already.
  std::shared_ptr<const engine::AnimationClip> FindClip(const Value& v, const std::string& state, const Where& at) {
    if (v.is_object()) {
      SceneClip clip = ReadClip(v, state, at, ctx_);
      if (clip.clip) CheckClipOn(clip, object_, at, ctx_);
      return clip.clip;
    }
    if (!v.is_string()) {
      ctx_.Report(at, "expected a clip id or a clip, got " + engine::DescribeValue(v));
      return nullptr;
    }
    const std::string& id = v.get_ref<const std::string&>();
    if (auto it = own_.find(id); it != own_.end()) return it->second.clip;
    if (auto it = file_.find(id); it != file_.end()) {
      // A shared clip is checked on each object it animates, once.
      if (checked_.insert(it->second.clip.get()).second) {
        const Where file_clips = object_at_.Key("clips");
        const Where clip_at = file_clips.Key(it->first);
        // This can change the shared clip: a text argument of an event may become an object
        // reference, which the next object checked then finds in place of the path.
        CheckClipOn(it->second, object_, clip_at, ctx_);
      }
      return it->second.clip;
    }
    std::vector<std::string_view> ids;
    for (const auto& [n, c] : own_) ids.push_back(n);
    for (const auto& [n, c] : file_) ids.push_back(n);
    ctx_.Report(at, "unknown clip '" + id + "'" + DidYouMean(id, ids));
    return nullptr;
  }

  bool CheckState(const Value& v, const Animator& animator, const Where& at) {
    if (!v.is_string()) {
      ctx_.Report(at, "expected a state name, got " + engine::DescribeValue(v));
      return false;
    }
    const std::string& name = v.get_ref<const std::string&>();
    if (animator.HasState(Name(name))) return true;
    std::vector<std::string_view> names;
    for (const auto& s : animator.states()) names.push_back(s.name.str());
    ctx_.Report(at, "no state '" + name + "'" + DidYouMean(name, names));
    return false;
  }

  GameObject& object_;
  ClipSet& own_;
  ClipSet& file_;
  const Where& object_at_;  // problems in a shared clip name the object it animates
  const Where at_;
  SceneContext& ctx_;
  std::set<const engine::AnimationClip*> checked_;
};

}  // namespace

// `own` ends with this call, but the states share ownership of the clips they use. Own clips are
// checked even if no state plays them, and a null "animator" counts as none.
void ReadAnimation(const Fields& node, GameObject& object, ClipSet& file_clips, const Where& at, SceneContext& ctx) {
  ClipSet own;
  if (const Value* clips = node.Get("clips")) {
    const Where clips_at = at.Key("clips");
    own = ReadClips(*clips, clips_at, ctx);
    for (auto& [id, clip] : own) {
      const Where clip_at = clips_at.Key(id);
      CheckClipOn(clip, object, clip_at, ctx);
    }
  }
  const Value* animator = node.Get("animator");
  if (!animator || animator->is_null()) return;
  AnimatorReader reader(object, own, file_clips, at, ctx);
  reader.Read(*animator);
}

}  // namespace scenefile
