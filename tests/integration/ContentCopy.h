#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempDir.h"

namespace testing_support {

// A private copy of the shipped content, for tests that change its files. A base listed before the
// fixture, so the copy exists when the fixture loads it.
class ContentCopy {
protected:
    ContentCopy() : copyDir_("longshot-content-copy") {
        std::filesystem::copy(LONGSHOT_CONTENT_DIR, ContentDir(), std::filesystem::copy_options::recursive);
    }

    std::filesystem::path ContentDir() const { return copyDir_.Path() / "content"; }
    std::string ReadContent(const std::string& relative) const {
        std::ifstream in(ContentDir() / relative, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void WriteContent(const std::string& relative, const std::string& text) const {
        std::ofstream(ContentDir() / relative, std::ios::binary | std::ios::trunc) << text;
    }

private:
    TempDir copyDir_;
};

}  // namespace testing_support
