#include "platform/render/DrawQueue.h"

#include "platform/base/Application.h"
#include "platform/render/ShaderPrograms.h"

#include <GLES3/gl3.h>

namespace zephyrant {
namespace {

void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(ScreenVertex),
                          reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
}

/// The cheapest form of the shader that can draw the vertices.
std::string_view DefinesFor(unsigned texture, std::span<const ScreenVertex> vertices) {
    if (texture == 0)
        return {};
    const bool flashes = std::ranges::any_of(vertices, [](const ScreenVertex& vertex) { return vertex.Flash > 0; });
    return flashes ? "#define TEXTURED\n#define FLASHING\n" : "#define TEXTURED\n";
}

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

void DrawQueue::Begin(Vec2 size) {
    size_ = size;
    used_ = 0;
}

void DrawQueue::Add(unsigned texture, const Rect& clip, std::span<const ScreenVertex> triangles) {
    Footprint footprint{};
    visible_.clear();
    for (std::size_t first = 0; first + 3 <= triangles.size(); first += 3) {
        const auto corners = triangles.subspan(first, 3);
        const Rect bounds = Rect{corners[0].Position, corners[0].Position}
                                .Including(corners[1].Position)
                                .Including(corners[2].Position);
        if (!bounds.Overlaps(clip))
            continue;
        Mark(footprint, bounds.Intersection(clip));
        visible_.insert(visible_.end(), corners.begin(), corners.end());
    }
    if (visible_.empty())
        return;

    Batch& batch = BatchFor(texture, clip, footprint);
    batch.Vertices.insert(batch.Vertices.end(), visible_.begin(), visible_.end());
    for (int row = 0; row < GridSide; ++row)
        batch.Touched[row] |= footprint[row];
}

void DrawQueue::Mark(Footprint& footprint, const Rect& area) const {
    const auto cellOf = [this](Vec2 point) {
        return glm::clamp(glm::ivec2(point / size_ * float{GridSide}), 0, GridSide - 1);
    };
    const glm::ivec2 low = cellOf(area.Min);
    const glm::ivec2 high = cellOf(area.Max);
    constexpr std::uint64_t All = ~std::uint64_t{0};
    const std::uint64_t columns = (All << low.x) & (All >> (GridSide - 1 - high.x));
    for (int row = low.y; row <= high.y; ++row)
        footprint[row] |= columns;
}

DrawQueue::Batch& DrawQueue::BatchFor(unsigned texture, const Rect& clip, const Footprint& footprint) {
    // The earliest call that can take the triangles leaves the most room for those that follow.
    Batch* earliest = nullptr;
    for (std::size_t index = used_; index-- > 0;) {
        Batch& batch = batches_[index];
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
    Batch& batch = batches_[used_++];
    batch.Texture = texture;
    batch.Clip = clip;
    batch.Touched = {};
    batch.Vertices.clear();
    return batch;
}

int DrawQueue::Flush() {
    const auto batches = std::span(batches_).first(std::exchange(used_, 0));
    glBindVertexArray(layout_.Name());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.Name());
    glEnable(GL_BLEND);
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
    const GLuint program = Service<ShaderPrograms>().Use("Batch", "Batch", DefinesFor(batch.Texture, batch.Vertices));
    glUniform2f(glGetUniformLocation(program, "_ScreenSize"), size_.x, size_.y);
    if (batch.Texture)
        glBindTexture(GL_TEXTURE_2D, batch.Texture);
    const glm::ivec2 low(glm::round(batch.Clip.Min));
    const glm::ivec2 high(glm::round(batch.Clip.Max));
    glScissor(low.x, low.y, std::max(high.x - low.x, 0), std::max(high.y - low.y, 0));
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(batch.Vertices).size_bytes()),
                 batch.Vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.Vertices.size()));
}

} // namespace zephyrant
