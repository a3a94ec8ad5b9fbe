#pragma once

#include "platform/base/Files.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephyrant {

/// The most bytes that a data file of its kind may have, by its extension. Reading one whole then never takes much of
/// the memory or of the time of a start, and what is at the path is refused before anything of it is read.
std::uintmax_t MostDataBytes(std::string_view relativePath);

/// The whole of a data file ("text/Menus.xml"), or nothing when it is not there. Throws DataError naming the file for
/// anything else at the path (a folder, a FIFO, a link that leads nowhere it can follow), for a file larger than its
/// kind may be, and for one that cannot be read, also for want of memory.
std::optional<std::string> ReadDataFile(std::string_view relativePath);

/// A data file to read in parts, as ReadDataFile reads it whole, or nothing when it is not there.
std::optional<RegularFile> OpenDataFile(std::string_view relativePath);

/// The data files with that extension anywhere below a data folder ("scenes", ".xml"), sorted, as names relative to
/// it without the extension ("Village"). Walked as ListFiles walks, within the data, to bounds many times those of the
/// largest walk over the shipped data. Throws DataError naming the folder that cannot be walked, or is beyond them.
std::vector<std::string> ListDataFiles(std::string_view folder, std::string_view extension);

/// Only while an exception is handled: throws it again, as DataError naming the file when it is UnreadableFile or
/// want of memory, as it is otherwise.
[[noreturn]] void RethrowAsDataError(std::string_view relativePath);

} // namespace zephyrant
