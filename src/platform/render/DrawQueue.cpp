/*
 * Turns queued triangles into few draw calls in three steps that Flush runs in order. It first
 * culls what later triangles cover, then sorts the rest into batches by texture and clip, and last
 * joins neighbouring batches while there are too many. A coarse bit grid for each batch tells
 * whether triangles may move ahead of it without changing the picture. Vertices travel from
 * `queued_` through `seen_` into the batches, whose memory is reused by the next flush.
 */
#include "platform/render/DrawQueue.h"

#include "platform/base/Application.h"
#include "platform/render/ShaderPrograms.h"

#include <GLES3/gl3.h>

namespace zephyrant {
namespace {

/// In place of a vertex's flash; Batch.frag knows it.
constexpr float IgnoresTexture = -1;

void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes an offset as a pointer
    const auto* start = reinterpret_cast<const void*>(offset);
    // Bytes are normalised, so 255 reaches the shader as 1. The call also records the buffer bound
    // at the moment, which must therefore be bound first.
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(ScreenVertex), start);
}

// In square pixels, whichever way the triangles wind: (0,0), (4,0), (0,2) gives |8| / 2 = 4. The
// count of vertices must be a multiple of three, or subspan would run past the end.
float AreaOf(std::span<const ScreenVertex> triangles) {
    float area = 0;
    for (; !triangles.empty(); triangles = triangles.subspan(3)) {
        const Vec2 first = triangles[0].Position;
        area += std::abs(Affine{triangles[1].Position - first, triangles[2].Position - first}.Determinant()) / 2;
    }
    return area;
}

/// The cheapest form of the shader that can draw the vertices.
constexpr std::string_view BatchShader = "Batch";
constexpr std::string_view Untextured = "";
constexpr std::string_view Textured = "#define TEXTURED\n";
constexpr std::string_view Flashing = "#define TEXTURED\n#define FLASHING\n";

std::string_view DefinesFor(unsigned texture, std::span<const ScreenVertex> vertices) {
    if (texture == 0)
        return Untextured;
    // IgnoresTexture counts as a flash here too, so a batch with plain triangles joined in gets
    // the shader that understands the mark.
    const bool flashes = std::ranges::any_of(vertices, [](const ScreenVertex& vertex) { return vertex.Flash != 0; });
    return flashes ? Flashing : Textured;
}

// Runs during static initialisation and asks for each variant DefinesFor can return. A new variant
// belongs in this list as well.
const bool BatchIsNeeded = [] {
    for (const std::string_view defines : {Untextured, Textured, Flashing})
        ShaderPrograms::Need(std::string(BatchShader), std::string(BatchShader), std::string(defines));
    return true;
}();

} // namespace

DrawQueue::DrawQueue() {
    glBindVertexArray(layout_.Name());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.Name());
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(ScreenVertex, Position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(ScreenVertex, Uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(ScreenVertex, Tint));
    DescribeAttribute(3, 1, GL_FLOAT, offsetof(ScreenVertex, Flash));
    glBindVertexArray(0);
}

// Triangles outside the clip are dropped at once, as are one or two vertices left over at the end.
// An item is made only if something remains.
void DrawQueue::Add(unsigned texture, const Rect& clip, std::span<const ScreenVertex> triangles, bool isSolid) {
    const std::size_t begin = queued_.size();
    for (; triangles.size() >= 3; triangles = triangles.subspan(3))
        if (BoundsOf(triangles.first<3>()).Overlaps(clip))
            queued_.insert(queued_.end(), triangles.begin(), triangles.begin() + 3);
    if (queued_.size() > begin)
        items_.push_back({texture, isSolid, clip, begin, queued_.size()});
}

void DrawQueue::LeaveOutHidden() {
    occlusion_.Begin(size_);
    // From the last item to the first, because later ones are drawn on top and must be known as
    // cover before what lies behind them. The items keep their order; only their ranges move over
    // to `seen_`.
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        const TriangleFill fill = item->Texture == 0 ? TriangleFill::Plain
                                  : item->IsSolid    ? TriangleFill::Solid
                                                     : TriangleFill::Textured;
        const std::size_t begin = seen_.size();
        occlusion_.Cull(std::span(queued_).subspan(item->Begin, item->End - item->Begin), item->Clip, fill, seen_);
        std::tie(item->Begin, item->End) = std::pair(begin, seen_.size());
    }
    std::erase_if(items_, [](const Item& item) { return item.Begin == item.End; });
}

void DrawQueue::Gather(const Item& item) {
    const auto triangles = std::span(seen_).subspan(item.Begin, item.End - item.Begin);
    Footprint footprint{};
    for (auto rest = triangles; !rest.empty(); rest = rest.subspan(3))
        Mark(footprint, BoundsOf(rest.first<3>()).Intersection(item.Clip));

    Batch& batch = BatchFor(item.Texture, item.Clip, footprint);
    batch.Vertices.insert(batch.Vertices.end(), triangles.begin(), triangles.end());
    // Recorded after BatchFor has searched, so that triangles gathered later cannot slip beneath
    // these.
    for (int row = 0; row < GridSide; ++row)
        batch.Touched[row] |= footprint[row];
}

void DrawQueue::Mark(Footprint& footprint, const Rect& area) const {
    const auto cellOf = [this](Vec2 point) {
        // On a target 640 wide, x = 100 falls in column 10. The far edge would give 64 and is
        // clamped to 63, which also keeps the shifts below within the 64 bits.
        return glm::clamp(glm::ivec2(point / size_ * float{GridSide}), 0, GridSide - 1);
    };
    const glm::ivec2 low = cellOf(area.Min);
    const glm::ivec2 high = cellOf(area.Max);
    constexpr std::uint64_t All = ~std::uint64_t{0};
    // Sets the bits from low.x to high.x: columns 2 to 5 give 0x3C.
    const std::uint64_t columns = (All << low.x) & (All >> (GridSide - 1 - high.x));
    for (int row = low.y; row <= high.y; ++row)
        footprint[row] |= columns;
}

DrawQueue::Batch& DrawQueue::BatchFor(unsigned texture, const Rect& clip, const Footprint& footprint) {
    // The earliest call that can take the triangles leaves the most room for those that follow.
    Batch* earliest = nullptr;
    for (std::size_t index = used_; index-- > 0;) {
        Batch& batch = batches_[index];
        // Tested before the overlap, since triangles appended to a batch are drawn after its own
        // and may cover them. An overlap only bars the batches before this one.
        if (batch.Texture == texture && batch.Clip == clip)
            earliest = &batch;
        std::uint64_t shared = 0;
        for (int row = 0; row < GridSide; ++row)
            shared |= batch.Touched[row] & footprint[row];
        if (shared != 0)
            break;
    }
    if (earliest)
        return *earliest;

    if (used_ == batches_.size())
        batches_.emplace_back();
    // Either new or left from an earlier flush, so each field is reset. Clearing the vertices
    // keeps their capacity.
    Batch& batch = batches_[used_++];
    batch.Texture = texture;
    batch.Clip = clip;
    batch.Touched = {};
    batch.Vertices.clear();
    return batch;
}

// Only neighbours with the same clip qualify, so the drawing order stays as it was. Two different
// textures cannot share a call, but plain triangles can go with either.
bool DrawQueue::JoinCheapest() {
    std::size_t cheapest = 0;
    float leastCost = std::numeric_limits<float>::max();
    for (std::size_t index = 1; index < used_; ++index) {
        const Batch& a = batches_[index - 1];
        const Batch& b = batches_[index];
        if (a.Clip != b.Clip || (a.Texture != b.Texture && a.Texture != 0 && b.Texture != 0))
            continue;
        // The price is the area of plain triangles that would run through the textured shader.
        // Equal textures cost nothing and so go first.
        const float cost = a.Texture == b.Texture ? 0 : AreaOf((a.Texture == 0 ? a : b).Vertices);
        if (cost < leastCost) {
            leastCost = cost;
            cheapest = index;
        }
    }
    if (cheapest == 0)
        return false;

    Batch& a = batches_[cheapest - 1];
    Batch& b = batches_[cheapest];
    if (a.Texture != b.Texture)
        for (ScreenVertex& vertex : (a.Texture == 0 ? a : b).Vertices)
            vertex.Flash = IgnoresTexture;
    // One of the two is 0 or both are equal, so the larger is the texture to bind.
    a.Texture = std::max(a.Texture, b.Texture);
    a.Vertices.insert(a.Vertices.end(), b.Vertices.begin(), b.Vertices.end());
    // Moves the emptied place behind those in use: with 5 batches and `cheapest` 2, the order 2,
    // 3, 4 becomes 3, 4, 2 and `used_` drops to 4. `Touched` needs no merging, as Flush joins only
    // after all gathering.
    const auto later = std::span(batches_).subspan(cheapest, used_-- - cheapest);
    std::rotate(later.begin(), later.begin() + 1, later.end());
    return true;
}

int DrawQueue::Flush() {
    LeaveOutHidden();
    for (const Item& item : items_)
        Gather(item);
    items_.clear();
    queued_.clear();
    seen_.clear();
    // May end above the budget when no neighbours can be joined.
    while (used_ > CallBudget && JoinCheapest()) {
    }

    // Resets the count before drawing, so these batches are not drawn again if a draw throws.
    const auto batches = std::span(batches_).first(std::exchange(used_, 0));
    glBindVertexArray(layout_.Name());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.Name());
    glEnable(GL_BLEND);
    // Adds the source colour whole, which fits colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    for (const Batch& batch : batches)
        Draw(batch);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return static_cast<int>(batches.size());
}

void DrawQueue::Draw(const Batch& batch) const {
    const GLuint program =
        Service<ShaderPrograms>().Use(BatchShader, BatchShader, DefinesFor(batch.Texture, batch.Vertices));
    if (program == 0)
        return;
    glUniform2f(glGetUniformLocation(program, "_ScreenSize"), size_.x, size_.y);
    if (batch.Texture)
        glBindTexture(GL_TEXTURE_2D, batch.Texture);
    const glm::ivec2 low(glm::round(batch.Clip.Min));
    const glm::ivec2 high(glm::round(batch.Clip.Max));
    // OpenGL rejects a negative size, so an inverted clip becomes an empty one.
    glScissor(low.x, low.y, std::max(high.x - low.x, 0), std::max(high.y - low.y, 0));
    // Gives the buffer a fresh store, so the previous batch's vertices are not overwritten while
    // they may still be in use.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(batch.Vertices).size_bytes()),
                 batch.Vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.Vertices.size()));
}

} // namespace zephyrant
