/*
 * Decides whether a folder can serve as the game's content and, if not, builds the sentence that
 * says why. The checks run from coarse to fine, so the message names the first thing wrong:
 * nothing there, not a folder, or no marker file.
 */
#include "app/ContentFolder.h"

#include <system_error>

namespace app {
namespace {

constexpr const char* Marker = "ProjectSettings.json";

// The error_code overload turns a missing or unreadable path into false instead of an exception.
bool IsContentRoot(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_regular_file(folder / Marker, error);
}

// The folder as given and, when it was relative, where that is.
std::string Named(const std::filesystem::path& folder) {
    std::string text = "'";
    text += folder.string();
    text += "'";
    std::error_code error;
    if (folder.is_relative()) {
        const std::filesystem::path absolute = std::filesystem::absolute(folder, error);
        if (!error) {
            // "." names the folder itself, not a folder inside it.
            std::filesystem::path normal = absolute.lexically_normal();
            // Normalising "/games/shot/." leaves "/games/shot/", whose last part is empty; taking
            // the parent drops the trailing slash and gives "/games/shot".
            if (normal.filename().empty() && normal.has_parent_path()) {
                normal = normal.parent_path();
            }
            text += " (" + normal.string() + ")";
        }
    }
    return text;
}

}  // namespace

std::string ContentFolderProblem(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::exists(folder, error)) {
        return "the content folder " + Named(folder) + " does not exist";
    }
    if (!std::filesystem::is_directory(folder, error)) {
        return "the content folder " + Named(folder) + " is not a folder";
    }
    if (IsContentRoot(folder)) {
        return {};
    }
    std::string problem = "the folder " + Named(folder) + " is not a content folder: it has no " + Marker;
    const std::filesystem::path inside = folder / "content";
    // The hint is given only when the inner folder passes the same test, so the suggested path is
    // a real content root.
    if (IsContentRoot(inside)) {
        problem += "; did you mean --content " + inside.string() + "?";
    }
    return problem;
}

}  // namespace app
