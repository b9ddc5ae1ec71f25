#pragma once
// Every file the program writes replaces its previous version in one step:
// the lines go to a new temporary file of a unique name beside it, which is
// renamed into place only once every line is written. A failed write leaves
// the previous version as it was and removes the temporary file. A
// temporary name is made afresh for each write and created exclusively, so
// two writers never share one and a file or link already there is never
// followed, overwritten or removed.
#include <string>
#include <string_view>

namespace calcorin {

// Begins replacing `path`: an existing file that may not be written is
// refused as opening it for writing would refuse it; otherwise a new empty
// temporary file, with the permissions of any newly created file, is made
// beside it and its name is put in `temp_path`. Returns 0 or the platform's
// reason (an errno value).
int begin_file_replacement(const std::string& path, std::string& temp_path);

// Puts the finished temporary file `temp_path` in place of `path`; on
// failure removes it. Returns 0 or the platform's reason.
int finish_file_replacement(const std::string& temp_path, const std::string& path);

// Removes a temporary file that will not be finished.
void abandon_file_replacement(const std::string& temp_path);

// The whole of `content` written in place of `path` as above. Returns 0 or
// the platform's reason; the previous version is untouched on failure.
int replace_file(const std::string& path, std::string_view content);

// replace_file, true when the file was written.
bool write_file_replacing(const std::string& path, const std::string& content);

}  // namespace calcorin
