#include "platform/scenefile/scene_builder.h"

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
  std::string_view path;  // from the scene root, also how problems name it (held by the context)
  Fields fields;          // its keys with templates applied, gathered once for every pass
  std::vector<StagedBehaviour> behaviours;
};

class Builder {
 public:
  Builder(engine::World& world, const engine::ContentCatalog& catalog, const SceneSource& source)
      : source_(source), ctx_(world, catalog, problems_, source.scene_exists), world_(world) {}

  std::string Run() {
    engine::JsonFile read = engine::ReadJsonFile(source_.file.string(), source_.display);
    if (!read.ok) return read.error;
    doc_ = std::move(read.value);
    Value& doc = doc_;
    const Where file_at(source_.display, "");
    if (!doc.is_object()) {
      ctx_.Report(file_at, "a scene file is an object {\"scene\", \"objects\", ...}");
      return problems_.Text();
    }
    ReportRepeats(read, source_.display);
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
    // The objects are staged where they sit in the document: no copies of a big tree, and the
    // document goes in one piece when the build ends.
    Value& list = doc["objects"];
    nodes_.reserve(CountObjects(list));
    for (size_t i = 0; i < list.size(); ++i) Stage(list[i], nullptr, "", "objects", i);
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
  // The parse keeps the last of a repeated key, so the first list of objects, or the first
  // sprite of an object, would vanish unseen.
  void ReportRepeats(const engine::JsonFile& read, std::string_view display) {
    for (const engine::RepeatedKey& repeat : read.repeated_keys) {
      const Where at(display, repeat.place);
      ctx_.Report(at, "'" + repeat.key + "' is given again on line " + std::to_string(repeat.line) + ": give it once");
    }
  }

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
    file->read = source_.template_files
                     ? source_.template_files->Read(path.string(), file->display)
                     : std::make_shared<const engine::JsonFile>(engine::ReadJsonFile(path.string(), file->display));
    if (!file->read->ok) {
      ctx_.Report(at, file->read->error);  // it names the template file and the line
      return;
    }
    ReportRepeats(*file->read, file->display);
    const Where file_at(file->display, "");
    const Fields fields(file->read->value, {"templates"}, file_at, ctx_);
    const Value* entries = fields.Get("templates");
    if (!entries) {
      ctx_.Report(file_at, "a template file is {\"templates\": {\"Name\": {object}, ...}}");
      return;
    }
    const Where entries_at = file_at.Key("templates");
    templates_.Add(*entries, file->display, "templates", entries_at, ctx_);
    template_files_.push_back(std::move(file));
  }

  // Objects written in the file, children included: templates may add more, so only a hint.
  static size_t CountObjects(const Value& list) {
    size_t n = list.size();
    for (const Value& o : list)
      if (const Value* children = Find(o, "children"); children && children->is_array()) n += CountObjects(*children);
    return n;
  }

  // Pass one: makes the object and its children, and the behaviours they list. The object's
  // template is applied in place, so later passes read the merged keys from the document.
  void Stage(Value& json, GameObject* parent, std::string_view parent_path, const char* list, size_t index,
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
    const bool raw_named = raw_name && raw_name->is_string();
    std::string path(parent_path);
    if (!path.empty()) path += '/';
    const size_t own_at = path.size();  // where this object's own part of the path begins
    if (raw_named)
      path += raw_name->get_ref<const std::string&>();
    else
      path.append(list).append("[").append(std::to_string(index)).append("]");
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
    if (named) path.replace(own_at, std::string::npos, name->get_ref<const std::string&>());
    const std::string_view indexed = ctx_.Index(path);
    const Where at(source_.display, indexed);
    std::string object_name = "(unnamed)";
    if (!named) {
      ctx_.Report(at, "an object needs a \"name\"");
    } else if (name->get_ref<const std::string&>().find('/') != std::string::npos) {
      const Where name_at = at.Key("name");
      ctx_.Report(name_at, "a name cannot hold '/': paths are names joined by '/'");
    } else {
      object_name = name->get_ref<const std::string&>();
    }
    GameObject& object = world_.CreateStaged(std::move(object_name), parent);
    ctx_.Place(indexed, object);

    Node& node = nodes_.emplace_back(Node{&object, indexed, Fields(json, kObjectKeys, at, ctx_), {}});
    if (const Value* behaviours = node.fields.Get("behaviours")) {
      const Where behaviours_at = at.Key("behaviours");
      node.behaviours = MakeBehaviours(*behaviours, object, behaviours_at, ctx_);
    }
    const Value* children = node.fields.Get("children");
    if (!children || children->is_null()) return;
    if (!children->is_array()) {
      const Where children_at = at.Key("children");
      ctx_.Report(children_at, "expected a list of objects, got " + engine::DescribeValue(*children));
      return;
    }
    // `node` may move as children are added; the document does not. Staging a child changes the
    // child in place (its template), never the list, so `*children` stays put.
    Value& staged_children = json["children"];
    for (size_t i = 0; i < staged_children.size(); ++i)
      Stage(staged_children[i], &object, indexed, "children", i, depth + 1);
  }

  // Pass two: the transform and the components.
  void ReadShape(Node& node) {
    const Where at(source_.display, node.path);
    GameObject& o = *node.object;
    const Fields& fields = node.fields;
    ReadTransform(fields, o, at, ctx_);
    ReadComponents(fields, o, at, ctx_);
  }

  void ReadAnimator(Node& node) {
    const Where at(source_.display, node.path);
    ReadAnimation(node.fields, *node.object, file_clips_, at, ctx_);
  }

  // Pass three: everything that may name another object of the scene and what it carries.
  void Read(Node& node) {
    const Where at(source_.display, node.path);
    GameObject& o = *node.object;
    const Fields& fields = node.fields;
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
    std::shared_ptr<const engine::JsonFile> read;  // its entries are copied out as they are used
  };

  const SceneSource& source_;
  Problems problems_;
  SceneContext ctx_;
  engine::World& world_;
  std::vector<std::unique_ptr<TemplateFile>> template_files_;  // kept: problems name them
  Templates templates_;                                         // points into them and into doc_
  ClipSet file_clips_;
  Value doc_;  // the scene file; nodes point into it
  std::vector<Node> nodes_;
  std::vector<GameObject*> kept_;
};

}  // namespace

std::string BuildScene(engine::World& world, const engine::ContentCatalog& catalog, const SceneSource& source) {
  Builder builder(world, catalog, source);
  return builder.Run();
}

}  // namespace scenefile
