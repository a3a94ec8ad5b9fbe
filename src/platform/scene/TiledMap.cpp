/*
 * Rewrites a parsed Tiled map as a tree of scene nodes, whose values are attribute text for the
 * scene reader to parse. MapReader does all its work in its constructor: it makes a root object as
 * large as the map, then walks the layers, where groups become nested objects and object layers
 * add their objects to the parent directly. Pixels become units and y is turned upwards on the
 * way. Each new node keeps the location of its source, so that later messages can point into the
 * map.
 */
#include "platform/scene/TiledMap.h"

#include "platform/base/DataLimits.h"
#include "platform/scene/FieldValue.h"

#include <fmt/core.h>

namespace zephyrant {

namespace {

constexpr float PixelsPerUnit = 64;
/// A map's tiles along a side, and a tile's side in pixels: the world's own extent bounds what they make.
constexpr NumberRange Tiles{1, LargestNumber};
constexpr NumberRange TileSide{1, 1024};

/// Tiled's y runs down.
Vec2 ToUnits(Vec2 pixels) {
    // (128, 64) pixels become (2, -1) units.
    return Vec2(pixels.x, -pixels.y) / PixelsPerUnit;
}

std::string ToText(Vec2 point) {
    return fmt::format("{},{}", point.x, point.y);
}

void Set(DataNode& object, std::string name, std::string value) {
    object.Attributes.push_back({std::move(name), std::move(value), object.Where});
}

void SetBox(DataNode& object, Vec2 min, Vec2 size) {
    // Written as four numbers, the corner and then the size: a root of 10 by 5 units gets
    // "0,0,10,5".
    Set(object, "Shape.Box", ToText(min) + "," + ToText(size));
}

void CopyProperties(const DataNode& source, DataNode& object) {
    const DataNode* properties = source.FindChild("properties");
    if (!properties)
        return;
    for (const DataNode& property : properties->Children) {
        // The value may stand in the attribute or, without one, in the element's text. A colour
        // "#80ff0000" comes out as "#ff000080".
        std::string value = property.Get("value", property.Text);
        // Tiled puts a colour's alpha first.
        if (property.Get("type", "") == "color" && value.size() == 9)
            value = "#" + value.substr(3) + value.substr(1, 2);
        object.Attributes.push_back({property.Get("name"), std::move(value), property.Where});
    }
}

/// Gives the outline's points, in units from the object.
std::vector<Vec2> SetOutline(DataNode& object, const DataNode& outline, bool isClosed) {
    const std::vector<std::string_view> pairs = Split(outline.RequireAttribute("points").Value, " ");
    // The count is checked before any point is parsed, so an oversized outline costs no more than
    // the split.
    outline.Where.Blame("points", [&] { RequireFewEnoughPoints(pairs.size(), "the outline"); });
    std::vector<Vec2> points;
    for (const std::string_view pair : pairs)
        points.push_back(ToUnits(outline.Where.Blame("points", [&] { return ParseValue<Vec2>(pair); })));
    if (points.size() < (isClosed ? 3u : 2u))
        outline.Fail("the outline has too few points");

    // Twice the signed area, positive for anticlockwise points with y upwards: (0,0), (1,0), (1,1)
    // sum to 1. It must be taken after ToUnits, since the flip of y reverses the sense of turning.
    float doubledArea = 0;
    for (std::size_t i = 0, last = points.size() - 1; i < points.size(); last = i++)
        doubledArea += points[last].x * points[i].y - points[i].x * points[last].y;
    // A path keeps its direction, as its order of points may matter and it encloses nothing.
    if (isClosed && doubledArea < 0)
        std::reverse(points.begin(), points.end());

    // Each point ends in a semicolon, the last included: "0,0;1,0;1,1;".
    std::string text;
    for (const Vec2 point : points)
        text += ToText(point) + ";";
    Set(object, "Shape.Points", text);
    Set(object, "Shape.IsClosed", isClosed ? "true" : "false");
    return points;
}

class MapReader {
public:
    // The size is needed before any layer is read, because objects are placed from the map's
    // bottom edge and checked against its extent. 30 tiles of 32 pixels make 960 pixels, or 15
    // units.
    MapReader(const DataNode& map, const std::string& sceneName)
        : size_(map.Get<float>("width", Tiles) * map.Get<float>("tilewidth", TileSide) / PixelsPerUnit,
                map.Get<float>("height", Tiles) * map.Get<float>("tileheight", TileSide) / PixelsPerUnit),
          root_{.Name = "Object", .Where = map.Where} {
        Set(root_, "name", sceneName);
        SetBox(root_, Vec2(0), size_);
        CopyProperties(map, root_);
        ReadLayers(map, root_);
    }

    // Moves the tree out, so it can be taken once.
    DataNode TakeRoot() { return std::move(root_); }

private:
    // Calls itself through ReadGroup for nested groups. Layers of other kinds than those named
    // here are passed over.
    void ReadLayers(const DataNode& container, DataNode& parent) {
        for (const DataNode& layer : container.Children) {
            if (layer.Name == "objectgroup") {
                for (const DataNode& entry : layer.Children)
                    if (entry.Name == "object")
                        parent.Children.push_back(ReadObject(entry));
            } else if (layer.Name == "group") {
                // A group becomes an object in the scene, so it counts towards the limit like one.
                Count(layer);
                parent.Children.push_back(ReadGroup(layer));
            } else if (layer.Name == "layer" || layer.Name == "imagelayer") {
                layer.Fail("a level has object layers only");
            }
        }
    }

    DataNode ReadGroup(const DataNode& group) {
        // The group gets no position from its layer: ReadObject measures places from the map's
        // corner at whatever depth.
        DataNode object = NewObject(group);
        CopyProperties(group, object);
        ReadLayers(group, object);
        return object;
    }

    /// Refuses a map that places more objects than a level may.
    void Count(const DataNode& entry) {
        if (++objects_ > MostLevelObjects)
            entry.Fail(fmt::format("the level places more than {} objects", MostLevelObjects));
    }

    DataNode ReadObject(const DataNode& entry) {
        Count(entry);
        DataNode object = NewObject(entry);
        if (const std::string type = entry.Get("type", entry.Get("class", "")); !type.empty())
            Set(object, "template", type);
        // Tiled turns clockwise and the scene anticlockwise, hence the minus sign.
        const float rotation = -entry.Get("rotation", 0.0f, TurnInDegrees);
        if (rotation != 0)
            Set(object, "rotation", fmt::format("{}", rotation));

        // Every object stands within the map, where it can be seen and reached, as every shipped one does.
        for (const auto& [axis, extent] : {std::pair{"x", size_.x}, std::pair{"y", size_.y}}) {
            // Checked in the map's own pixels, before y is flipped, so that a message shows the
            // number that the author of the map sees.
            const float pixels = entry.Get(axis, 0.0f);
            entry.Where.Blame(axis, [&] {
                RequireWithin(pixels, NumberRange{0, extent * PixelsPerUnit}, fmt::format("{:g}", pixels));
            });
        }
        // Measured from the bottom left corner: in a map 10 units high, pixels (128, 64) give (0,
        // 10) + (2, -1) = (2, 9).
        Vec2 position = Vec2(0, size_.y) + ToUnits({entry.Get("x", 0.0f), entry.Get("y", 0.0f)});
        const Vec2 size = Vec2(entry.Get("width", 0.0f), entry.Get("height", 0.0f)) / PixelsPerUnit;
        std::vector<Vec2> outline;
        // An entry with neither an outline nor a size, such as a point, gets no Shape here and
        // passes the checks below with an empty outline.
        if (const DataNode* polygon = entry.FindChild("polygon")) {
            outline = SetOutline(object, *polygon, true);
        } else if (const DataNode* path = entry.FindChild("polyline")) {
            outline = SetOutline(object, *path, false);
        } else if (size != Vec2(0)) {
            // A rectangle that encloses no area would leave its object without the Shape that it stands for.
            for (const char* side : {"width", "height"}) {
                const float length = entry.Get(side, 0.0f);
                entry.Where.Blame(side, [&] { RequireWithin(length, AboveZero, fmt::format("{:g}", length)); });
            }
            // Serves only the count and the map check below, so it runs from the top left corner,
            // about which Tiled turns the rectangle. The Shape itself comes from SetBox: a 2 by 1
            // unit rectangle placed at (2, 9) and not turned stands at (3, 8), with its box from
            // (-1, 0) to (1, 1).
            outline = {Vec2(0), {size.x, 0}, {size.x, -size.y}, {0, -size.y}};
            // Tiled places a rectangle by its top left corner; ours stand on the middle of their bottom edge.
            position += Rotated({size.x / 2, -size.y}, rotation);
            SetBox(object, {-size.x / 2, 0}, size);
        }
        // A running total over the whole map, in which a rectangle counts as four points.
        if ((points_ += outline.size()) > MostLevelPoints)
            entry.Fail(fmt::format("the level's outlines have more than {} points together", MostLevelPoints));
        // The place is worked out afresh, since `position` has moved to the bottom edge for a
        // rectangle while its outline still starts at the corner.
        RequireWithinMap(entry, Vec2(0, size_.y) + ToUnits({entry.Get("x", 0.0f), entry.Get("y", 0.0f)}), rotation,
                         outline);
        Set(object, "position", ToText(position));
        CopyProperties(entry, object);
        return object;
    }

    /// Each point of an outline, from the object's place in the map and turned as the object is, lies within the map.
    void RequireWithinMap(const DataNode& entry, Vec2 place, float rotation, std::span<const Vec2> outline) const {
        // Give or take what rounding the pixels to units loses.
        const Rect map = Rect{Vec2(0), size_}.Expanded(1e-3f);
        // Testing the points is enough: the map is a rectangle, so a straight edge between two
        // points inside it stays inside.
        for (const Vec2 point : outline)
            if (const Vec2 at = place + Rotated(point, rotation); !map.Contains(at))
                entry.Fail(fmt::format("its outline reaches beyond the map, to {:g},{:g} pixels, where the map is {:g} "
                                       "by {:g}",
                                       at.x * PixelsPerUnit, (size_.y - at.y) * PixelsPerUnit, size_.x * PixelsPerUnit,
                                       size_.y * PixelsPerUnit));
    }

    static DataNode NewObject(const DataNode& source) {
        DataNode object{.Name = "Object", .Where = source.Where};
        // An unnamed entry gets no name attribute at all, rather than an empty one.
        if (const std::string name = source.Get("name", ""); !name.empty())
            Set(object, "name", name);
        return object;
    }

    Vec2 size_;
    DataNode root_;
    // Objects and groups read so far at every depth, without the root.
    std::size_t objects_ = 0;
    std::size_t points_ = 0;
};

} // namespace

DataNode SceneFromTiledMap(const DataNode& map, const std::string& sceneName) {
    map.RequireName("map");
    DataNode scene{.Name = "Scene", .Where = map.Where};
    scene.Children.push_back(MapReader(map, sceneName).TakeRoot());
    return scene;
}

} // namespace zephyrant
