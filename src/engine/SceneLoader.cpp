/*
 * Builds a scene's objects from XML files in two passes. The first collects colours, styles,
 * templates and layers from all files, so that an element can use a definition that comes later or
 * in another file. The second walks the remaining elements: Build sends each to Repeat or to
 * BuildObject, which expands a template or creates an object and then builds the children inside
 * it. A Context handed down the recursion carries the parent, variables, registries and offset.
 */
#include "engine/SceneLoader.h"

#include "engine/SceneElement.h"
#include "engine/XmlFile.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine {
namespace {

using Values = ByName<std::string>;

// Points into a loaded file without owning it, so the files must outlive the use of templates_.
struct Element {
    const XmlFile* File;
    pugi::xml_node Node;
};

/// What an element inherits from those around it.
struct Context {
    SceneObject* Parent;
    Variables Scope;
    std::string Registries;
    /// The offset of this round of a repeat.
    Vec2 Shift;
    int Depth = 0;
};

// The second pass skips these tags, so the list must match those that ReadDefinition handles.
constexpr std::string_view Definitions[] = {"color", "style", "template", "layer"};
constexpr int MaxDepth = 64;

template <typename T>
void Define(ByName<T>& things, pugi::xml_node node, T thing) {
    const std::string name = node.attribute("name").value();
    if (!things.emplace(name, std::move(thing)).second)
        throw std::invalid_argument(fmt::format("\"{}\" is defined twice", name));
}

Values ValuesOf(pugi::xml_node node, const Variables& scope) {
    Values values;
    for (const pugi::xml_attribute attribute : node.attributes())
        values[attribute.name()] = Interpolate(attribute.value(), scope);
    return values;
}

class Loader {
public:
    Loader(Scene& scene, const Bindings& bindings) : scene_(scene), bindings_(bindings) {}

    void Load(const std::deque<XmlFile>& files) {
        for (const XmlFile& file : files)
            for (const pugi::xml_node node : file.Root().children())
                file.At(node, [&] { ReadDefinition({&file, node}); });

        for (const XmlFile& file : files) {
            const Context context{.Parent = &scene_.Root(), .Registries = file.Root().attribute("in").value()};
            for (const pugi::xml_node node : file.Root().children())
                if (std::ranges::count(Definitions, node.name()) == 0)
                    Build({&file, node}, context);
        }
    }

private:
    void ReadDefinition(Element element) {
        const pugi::xml_node node = element.Node;
        const std::string_view tag = node.name();
        if (tag == "color") {
            Define(colors_, node, ParseColor(node.attribute("value").value()));
        } else if (tag == "style") {
            Values values = ValuesOf(node, {});
            // Otherwise the style would hand its own name to each element that uses it.
            values.erase("name");
            Define(styles_, node, std::move(values));
        } else if (tag == "template") {
            if (!node.first_child() || node.first_child() != node.last_child())
                throw std::invalid_argument("a template holds exactly one element");
            Define(templates_, node, element);
        } else if (tag == "layer") {
            // Layers are made in the first pass, so they become children of the root in the order
            // of their definition.
            SceneObject& layer = scene_.Create(node.attribute("name").value(), scene_.Root());
            layer.Size = CanvasSize;
            Define(layers_, node, &layer);
        }
    }

    void BuildChildren(Element element, const Context& context) {
        for (const pugi::xml_node child : element.Node.children())
            Build({element.File, child}, context);
    }

    void Build(Element element, const Context& context) {
        if (std::string_view(element.Node.name()) == "repeat")
            element.File->At(element.Node, [&] { Repeat(element, context); });
        else
            BuildObject(element, context, {});
    }

    void Repeat(Element element, const Context& context) {
        Attributes given(ValuesOf(element.Node, context.Scope), context.Scope, colors_);
        const std::string list = given.Text("each");
        const auto items = Split(list, '|');
        const int count = static_cast<int>(given.Number("count", static_cast<float>(items.size())));
        const int first = static_cast<int>(given.Number("from", 1));
        const int columns = static_cast<int>(given.Number("columns", 0));
        const Vec2 step{given.Number("dx", 0), given.Number("dy", 0)};
        const std::string counter = given.Take("as").value_or("i");
        given.ExpectNoneLeft();

        Context round = context;
        for (int n = 0; n < count; ++n) {
            // The scope carries over between rounds: with each="a|b" and a count of 3, the third
            // round still sees "b" as its item.
            round.Scope[counter] = std::to_string(first + n);
            if (!list.empty() && n < std::ssize(items))
                round.Scope["item"] = Trim(items[n]);
            // With 3 columns, n = 4 gives column 1 and row 1, and steps of 50 and 20 shift that
            // round by (50, 20). Without columns both are n, so the copies run diagonally unless
            // dx or dy is 0: n = 2 gives (100, 40).
            const int column = columns > 0 ? n % columns : n;
            const int row = columns > 0 ? n / columns : n;
            round.Shift = context.Shift + Vec2{step.x * static_cast<float>(column), step.y * static_cast<float>(row)};
            BuildChildren(element, round);
        }
    }

    /// `overrides` are the attributes handed down by the use of the template whose root this is.
    /// Returns the context in which further children of the new object are built.
    Context BuildObject(Element element, const Context& context, Values overrides) {
        return element.File->At(element.Node, [&] {
            // Ends the recursion of a template that expands into itself. Ordinary nesting counts
            // too, as Create adds a level just as Expand does.
            if (context.Depth > MaxDepth)
                throw std::invalid_argument("a template uses itself");
            Values values = std::move(overrides);
            // merge skips names already present, so what was written at the use of a template wins
            // over its root element's own attributes.
            values.merge(ValuesOf(element.Node, context.Scope));

            const Element* pattern = Find(templates_, element.Node.name());
            Context inner = pattern ? Expand(*pattern, context, std::move(values))
                                    : Create(element.Node.name(), context, std::move(values));
            // Children written inside a use of a template see the variables at the place of use,
            // not the template's parameters. They are added after the template's own children.
            inner.Scope = context.Scope;
            BuildChildren(element, inner);
            return inner;
        });
    }

    /// A template sees its own parameters and no other variable.
    Context Expand(Element pattern, const Context& context, Values values) {
        Context inside = context;
        ++inside.Depth;
        // The template node's own attributes are its parameters, with their defaults. If it has
        // title="none", a use with title="A" and x="10" sets the variable title to "A" and hands x
        // on to the root element.
        inside.Scope = ValuesOf(pattern.Node, {});
        inside.Scope.erase("name");
        for (auto& [parameter, value] : inside.Scope)
            if (auto given = values.extract(parameter))
                value = std::move(given.mapped());
        return BuildObject({pattern.File, pattern.Node.first_child()}, inside, std::move(values));
    }

    Context Create(std::string_view tag, const Context& context, Values values) {
        ApplyStyles(tag, values);
        Attributes given(std::move(values), context.Scope, colors_);
        const std::string name = given.Text("name");
        // An id names the object without registering it. It is taken even when a name wins, or
        // ExpectNoneLeft would reject it.
        const std::string localName = given.Text("id");
        SceneObject& object = scene_.Create(name.empty() ? localName : name, ParentFor(given.Text("layer"), context));
        Furnish(object, tag, given, scene_, bindings_);
        // Furnish assigns Position, so the offset is added afterwards. The returned context leaves
        // Shift at its default, so that children are not shifted a second time.
        object.Position = object.Position + context.Shift;

        // "in" replaces the inherited registries for this object and those inside it, while "also"
        // adds registries for this object alone.
        const std::string registries = given.Take("in").value_or(context.Registries);
        const std::string further = given.Text("also");
        if (!name.empty())
            Register(object, registries + ' ' + further);
        given.ExpectNoneLeft();
        return {.Parent = &object, .Registries = registries, .Depth = context.Depth + 1};
    }

    /// An element's own attributes win over its styles, a later style over an earlier, and all over its tag's style.
    void ApplyStyles(std::string_view tag, Values& values) const {
        // insert keeps values already present, so the strongest goes in first: for style="big red"
        // that is red, then big, then the style named after the tag. The names are views into
        // `list`, which must live through the loop.
        const auto list = values.extract("style");
        const auto names = list ? Words(list.mapped()) : std::vector<std::string_view>{};
        for (std::size_t left = names.size(); left > 0; --left) {
            const std::string_view name = names[left - 1];
            const Values* style = Find(styles_, name);
            if (!style)
                throw std::invalid_argument(fmt::format("there is no style \"{}\"", name));
            values.insert(style->begin(), style->end());
        }
        if (const Values* style = Find(styles_, tag))
            values.insert(style->begin(), style->end());
    }

    // A layer name wins over the surrounding element, even for a nested one. Without it, an
    // outermost element may sit on the root only if no layers are defined.
    SceneObject& ParentFor(const std::string& layerName, const Context& context) const {
        if (layerName.empty()) {
            if (context.Parent == &scene_.Root() && !layers_.empty())
                throw std::invalid_argument("an outermost element needs a layer");
            return *context.Parent;
        }
        SceneObject* const* layer = Find(layers_, layerName);
        if (!layer)
            throw std::invalid_argument(fmt::format("there is no layer \"{}\"", layerName));
        return **layer;
    }

    void Register(SceneObject& object, std::string_view registries) {
        for (const std::string_view registry : Words(registries))
            if (!scene_.GetRegistry(registry).Add(object))
                throw std::invalid_argument(fmt::format("{} already has a \"{}\"", registry, object.Name));
    }

    Scene& scene_;
    const Bindings& bindings_;
    ByName<Color32> colors_;
    ByName<Values> styles_;
    ByName<Element> templates_;
    ByName<SceneObject*> layers_;
};

} // namespace

// Definitions live only as long as this temporary Loader, so a later call does not see them.
void LoadScene(Scene& scene, const std::filesystem::path& folder, const Bindings& bindings) {
    Loader(scene, bindings).Load(XmlFile::LoadFolder(folder));
}

} // namespace engine
