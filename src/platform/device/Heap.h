#pragma once

/// The process's memory, most of which is textures when the renderer is a software one.
namespace zephyrant::Heap {

/// Asks the system to back the heap with large pages, where it can. Touching fresh memory one small
/// page at a time would otherwise be half of the work of loading a level. To be called once, first of all.
void UseLargePages();

/// Gives the system back what has been freed.
void Trim();

} // namespace zephyrant::Heap
