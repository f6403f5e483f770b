/*
 * Writes pending edits back into their content files in two passes. The first reads each file and
 * applies its edits in memory, so an unreadable file, a failed edit or a file changed on disk ends
 * the call before anything is written. The second writes each text and has the content database
 * reload it. A write failure there stops the loop but leaves the earlier files written.
 */
#include "app/inspector/ContentSaver.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/HotReload.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/assets/JsonSpanEdit.h"

namespace app {
namespace {

namespace fs = std::filesystem;

bool ReadText(const fs::path& path, std::string& out) {
    // Binary mode keeps line endings as they are, so the hash and the edits work on the file's
    // real bytes.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

// Through a temporary file beside it, so a crash mid-write never leaves half a file.
bool WriteText(const fs::path& path, const std::string& text) {
    const fs::path temporary = path.string() + ".saving";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing first brings a buffered write error to light before the test below. The block
        // then closes the file ahead of the rename.
        out.flush();
        if (!out) {
            return false;
        }
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    return !error;
}

}  // namespace

SaveResult SaveEdits(engine::ContentDatabase& content, const std::vector<PendingEdit>& edits,
                     bool toTemplates, bool overwrite) {
    SaveResult result;
    // Per file, in the order edited.
    std::map<std::string, std::vector<std::pair<std::string, const nlohmann::json*>>> byFile;
    for (const PendingEdit& edit : edits) {
        const ContentTarget& target = toTemplates && edit.templateTarget ? *edit.templateTarget : edit.target;
        // Keeps a pointer to the edit's value, not a copy, so the edits must not change until the
        // texts are built.
        byFile[target.file].emplace_back(target.pointer, &edit.value);
    }
    if (byFile.empty()) {
        result.message = "nothing to save";
        return result;
    }
    std::map<std::string, std::string> texts;
    for (const auto& [file, values] : byFile) {
        const std::optional<fs::path> path = content.ResolvePath(file);
        const engine::ContentDatabase::File* loaded = content.FindFile(file);
        std::string text;
        if (!path || loaded == nullptr || !ReadText(*path, text)) {
            result.message = file + ": cannot be read";
            return result;
        }
        // Changed files are collected instead of returning at the first, so the message can name
        // them all.
        if (engine::ContentDatabase::HashText(text) != loaded->textHash && !overwrite) {
            result.files.push_back(file);
        }
        for (const auto& [pointer, value] : values) {
            std::string error;
            // Each edit is applied to the text the previous one left, so if two edits set the same
            // value, the later one stands.
            if (!engine::SetJsonValue(text, pointer, engine::FormatJsonValue(*value), error)) {
                result.message = file + ": " + error;
                return result;
            }
        }
        texts[file] = std::move(text);
    }
    if (!result.files.empty()) {
        result.outcome = SaveOutcome::ChangedOnDisk;
        for (const std::string& file : result.files) {
            result.message += file + " changed on disk since it was loaded\n";
        }
        return result;
    }
    for (const auto& [file, text] : texts) {
        if (!WriteText(*content.ResolvePath(file), text)) {
            result.message += file + ": cannot be written\n";
            return result;
        }
        // Listed as soon as it is written, so after a later write failure the outcome stays Failed
        // while this list still names the files already replaced.
        result.files.push_back(file);
        engine::ContentErrors errors;
        if (content.ReloadFile(file, errors) == engine::ContentDatabase::ReloadOutcome::Taken) {
            ContentTaken(content.GetWorld());
            result.message += "saved " + file + "\n";
        } else {
            // Written all the same; what is loaded stays as it was until the file is fixed.
            content.NoteWritten(file, text);
            result.message += "saved " + file + ", but it does not load: " +
                              (errors.empty() ? std::string("?") : errors.front().ToString()) + "\n";
        }
    }
    // Saved means that every file was written, even if one was refused on reload; only the message
    // tells those apart.
    result.outcome = SaveOutcome::Saved;
    return result;
}

}  // namespace app
