/*
 * Gives each test a new temporary folder with its own content and output folders, and removes it
 * afterwards. Tests write sources, pack them with the compilers under test and read the outputs
 * back. They may change sources, outputs or `m_options` between two runs.
 */
#pragma once

#include "tools/pack/base/Bytes.h"
#include "tools/pack/jobs/Packer.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace pack {

/// A throw-away content folder, and the resources packed from it.
class PackFixture : public testing::Test {
protected:
    PackFixture()
    {
        // mkdtemp overwrites the six X's in place, so it needs a string that can be written to.
        std::string pattern = std::filesystem::temp_directory_path() / "plowreel-pack-XXXXXX";
        m_root = mkdtemp(pattern.data());
        m_options = {.content = m_root / "content", .output = m_root / "resources", .threads = 2};
        std::filesystem::create_directory(m_options.content);
        std::filesystem::create_directory_symlink(PLOWREEL_CONTENT "/node_modules", m_options.content / "node_modules");
    }

    // remove_all deletes the node_modules link itself and does not follow it.
    ~PackFixture() override { std::filesystem::remove_all(m_root); }

    void write(const std::string& path, std::string_view text) const { writeFile(m_options.content / path, text); }

    Packer::Report pack(const std::vector<Packer::Compiler>& compilers) const
    {
        return Packer(m_options).run(compilers);
    }

    /// The errors of a run, one to a line; empty when all went well.
    std::string errors(const std::vector<Packer::Compiler>& compilers) const
    {
        return fmt::format("{}", fmt::join(pack(compilers).errors, "\n"));
    }

    std::optional<std::string> output(const std::string& path) const { return readFile(m_options.output / path); }

    std::filesystem::path m_root;
    Packer::Options m_options;
};

} // namespace pack
