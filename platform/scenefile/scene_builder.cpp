#include "platform/scenefile/scene_builder.h"

#include <deque>
#include <memory>
#include <vector>

#include "platform/scenefile/animator_reader.h"
#include "platform/scenefile/behaviour_reader.h"
#include "platform/scenefile/component_reader.h"
#include "platform/engine/json_file.h"
#include "platform/scenefile/templates.h"
#include "platform/scenefile/tween_reader.h"
#include "platform/scenefile/value_reader.h"

namespace scenefile {
namespace {

constexpr size_t kMaxObjectDepth = 64;

// clang-format off
constexpr std::string_view kObjectKeys[] = {
    "name", "template", "active", "tag", "position", "rotation", "scale", "keep_across_loads",
    "sprite", "collider", "audio", "particles", "press_button", "screen_button", "screen_image", "raw_image",
    "text", "camera", "behaviours", "tweens", "animator", "clips", "children"};
// clang-format on

struct Node {
  GameObject* object = nullptr;
  Value json;        // its keys with templates applied; children taken out
  std::string path;  // from the scene root, also how problems name it
  std::vector<StagedBehaviour> behaviours;
};

class Builder {
 public:
  Builder(engine::World& world, const engine::ContentCatalog& catalog, const SceneSource& source)
      : source_(source), ctx_(world, catalog, problems_, source.scene_exists), world_(world) {}

  std::string Run() {
    engine::JsonFile read = engine::ReadJsonFile(source_.file.string(), source_.display);
    if (!read.ok) return read.error;
    Value doc = std::move(read.value);
    const Where file_at(source_.display, "");
    if (!doc.is_object()) {
      ctx_.Report(file_at, "a scene file is an object {\"scene\", \"objects\", ...}");
      return problems_.Text();
    }
    // The parse keeps the last of a repeated key, so the first list of objects would vanish unseen.
    for (const auto& [key, line] : read.repeated_keys)
      ctx_.Report(file_at, "'" + key + "' is given again on line " + std::to_string(line) + ": give it once");
    const Fields top(doc, {"scene", "templates", "define", "objects", "clips"}, file_at, ctx_);
    CheckName(top, file_at);
    LoadTemplates(top, file_at);
    if (const Value* clips = top.Get("clips")) {
      const Where clips_at = file_at.Key("clips");
      file_clips_ = ReadClips(*clips, clips_at, ctx_);
    }
    const Value* objects = top.Get("objects");
    const Where objects_at = file_at.Key("objects");
    if (!objects || !objects->is_array()) {
      ctx_.Report(objects ? objects_at : file_at, "needs 'objects': [...]");
      return problems_.Text();
    }
    // The objects are moved out of the document as they are staged: no copies of a big tree.
    Value& list = doc["objects"];
    for (size_t i = 0; i < list.size(); ++i) Stage(std::move(list[i]), nullptr, "", "objects", i);
    // Every object has its components before any field checks what another object carries.
    for (Node& node : nodes_) ReadShape(node);
    // Animators too, so that a field or binding may name an animated object written later.
    for (Node& node : nodes_) ReadAnimator(node);
    for (Node& node : nodes_) Read(node);
    ctx_.RunDeferred();
    for (GameObject* o : kept_) o->KeepAcrossLoads();
    return problems_.Text();
  }

 private:
  void CheckName(const Fields& top, const Where& at) {
    const Value* scene = top.Get("scene");
    const Where scene_at = at.Key("scene");
    if (!scene)
      ctx_.Report(at, "needs \"scene\": \"" + source_.name + "\"");
    else if (!scene->is_string() || scene->get_ref<const std::string&>() != source_.name)
      ctx_.Report(scene_at, "says " + engine::DescribeValue(*scene) + " but the file is named '" + source_.name + "'");
  }

  void LoadTemplates(const Fields& top, const Where& at) {
    if (const Value* files = top.Get("templates")) {
      const Where files_at = at.Key("templates");
      if (!files->is_array())
        ctx_.Report(files_at, "expected a list of template files, got " + engine::DescribeValue(*files));
      for (size_t i = 0; files->is_array() && i < files->size(); ++i) {
        const Where here = files_at.Index(i);
        if (!(*files)[i].is_string()) {
          ctx_.Report(here, "expected a file name, got " + engine::DescribeValue((*files)[i]));
          continue;
        }
        LoadTemplateFile((*files)[i].get<std::string>(), here);
      }
    }
    if (const Value* define = top.Get("define")) {
      const Where define_at = at.Key("define");
      templates_.Add(*define, source_.display, "define", define_at, ctx_);
    }
  }

  void LoadTemplateFile(const std::string& relative, const Where& at) {
    const std::filesystem::path path = source_.templates_dir / relative;
    auto file = std::make_unique<TemplateFile>();
    file->display = source_.display_of ? source_.display_of(path) : path.generic_string();
    engine::JsonFile read = engine::ReadJsonFile(path.string(), file->display);
    if (!read.ok) {
      ctx_.Report(at, read.error);  // it names the template file and the line
      return;
    }
    file->doc = std::move(read.value);
    const Where file_at(file->display, "");
    const Fields fields(file->doc, {"templates"}, file_at, ctx_);
    const Value* entries = fields.Get("templates");
    if (!entries) {
      ctx_.Report(file_at, "a template file is {\"templates\": {\"Name\": {object}, ...}}");
      return;
    }
    const Where entries_at = file_at.Key("templates");
    templates_.Add(*entries, file->display, "templates", entries_at, ctx_);
    template_files_.push_back(std::move(file));
  }

  // Pass one: makes the object and its children, and the behaviours they list.
  void Stage(Value json, GameObject* parent, const std::string& parent_path, const char* list, size_t index,
             size_t depth = 1) {
    // A template whose children use the template again would stage without end.
    if (depth > kMaxObjectDepth) {
      const Where at(source_.display, parent_path);
      const Where children_at = at.Key("children");
      ctx_.Report(children_at, "objects nest deeper than " + std::to_string(kMaxObjectDepth) +
                                   " levels (does a template hold itself among its children?)");
      return;
    }
    // Until the object has a name, problems name its place in the list.
    const Value* raw_name = Find(json, "name");
    std::string path = raw_name && raw_name->is_string() ? raw_name->get<std::string>()
                                                         : std::string(list) + "[" + std::to_string(index) + "]";
    if (!parent_path.empty()) path = parent_path + "/" + path;
    {
      const Where at(source_.display, path);
      if (!json.is_object()) {
        ctx_.Report(at, "expected an object {\"name\", ...}, got " + engine::DescribeValue(json));
        return;
      }
      templates_.Apply(json, at, ctx_);  // the template may be what names it
    }
    const Value* name = Find(json, "name");
    const bool named = name && name->is_string() && !name->get_ref<const std::string&>().empty();
    if (named) path = parent_path.empty() ? name->get<std::string>() : parent_path + "/" + name->get<std::string>();
    const Where at(source_.display, path);
    std::string object_name = "(unnamed)";
    if (!named) {
      ctx_.Report(at, "an object needs a \"name\"");
    } else if (name->get_ref<const std::string&>().find('/') != std::string::npos) {
      const Where name_at = at.Key("name");
      ctx_.Report(name_at, "a name cannot hold '/': paths are names joined by '/'");
    } else {
      object_name = name->get<std::string>();
    }
    GameObject& object = world_.CreateStaged(object_name, parent);
    ctx_.Index(object, path);

    Value children;
    if (auto it = json.find("children"); it != json.end()) {
      children = std::move(*it);
      json.erase(it);
    }
    Node& node = nodes_.emplace_back();
    node.object = &object;
    node.path = path;
    node.json = std::move(json);
    const Fields fields(node.json, kObjectKeys, at, ctx_);
    if (const Value* behaviours = fields.Get("behaviours")) {
      const Where behaviours_at = at.Key("behaviours");
      node.behaviours = MakeBehaviours(*behaviours, object, behaviours_at, ctx_);
    }
    if (children.is_null()) return;
    if (!children.is_array()) {
      const Where children_at = at.Key("children");
      ctx_.Report(children_at, "expected a list of objects, got " + engine::DescribeValue(children));
      return;
    }
    // `path` is this call's own copy: `node` may not be touched once children are added.
    for (size_t i = 0; i < children.size(); ++i) Stage(std::move(children[i]), &object, path, "children", i, depth + 1);
  }

  // Pass two: the transform and the components.
  void ReadShape(Node& node) {
    const Where at(source_.display, node.path);
    GameObject& o = *node.object;
    const Fields fields(node.json, kObjectKeys);
    ReadTransform(fields, o, at, ctx_);
    ReadComponents(fields, o, at, ctx_);
  }

  void ReadAnimator(Node& node) {
    const Where at(source_.display, node.path);
    const Fields fields(node.json, kObjectKeys);
    ReadAnimation(fields, *node.object, file_clips_, at, ctx_);
  }

  // Pass three: everything that may name another object of the scene and what it carries.
  void Read(Node& node) {
    const Where at(source_.display, node.path);
    GameObject& o = *node.object;
    const Fields fields(node.json, kObjectKeys);
    if (const Value* list = fields.Get("behaviours")) {
      const Where behaviours_at = at.Key("behaviours");
      ReadBehaviourFields(*list, node.behaviours, behaviours_at, ctx_);
    }
    if (const Value* tweens = fields.Get("tweens"); tweens && !tweens->is_null()) {
      const Where tweens_at = at.Key("tweens");
      ReadTweens(*tweens, o, tweens_at, ctx_);
    }
    bool keep = false;
    if (ReadKey(fields, "keep_across_loads", keep, at, ctx_) && keep) kept_.push_back(&o);
  }

  struct TemplateFile {
    std::string display;
    Value doc;
  };

  const SceneSource& source_;
  Problems problems_;
  SceneContext ctx_;
  engine::World& world_;
  Templates templates_;
  std::vector<std::unique_ptr<TemplateFile>> template_files_;  // kept: problems name them
  ClipSet file_clips_;
  std::deque<Node> nodes_;  // a deque: a node stays put while its children are added
  std::vector<GameObject*> kept_;
};

}  // namespace

std::string BuildScene(engine::World& world, const engine::ContentCatalog& catalog, const SceneSource& source) {
  Builder builder(world, catalog, source);
  return builder.Run();
}

}  // namespace scenefile
