#pragma once

#include <filesystem>
#include <string>

namespace app {

// Why `folder` cannot be the game's content, as a sentence that names the folder tried (and, for a folder
// that holds the content one level down, the --content to pass instead); empty when it can. The content's
// root is known by its ProjectSettings.json.
std::string ContentFolderProblem(const std::filesystem::path& folder);

}  // namespace app
