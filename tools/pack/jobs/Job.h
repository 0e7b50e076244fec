#pragma once

#include "tools/pack/jobs/Manifest.h"
#include "tools/pack/source/Element.h"
#include "tools/pack/source/Table.h"

namespace pack {

class Packer;

/// A running job's way in and out. Whatever it reads through here is recorded, and the job runs again only when one
/// of those things has changed.
class Job {
public:
    Job(Packer& packer, JobRecord& record) : m_packer(packer), m_record(record) {}

    const std::string& read(const std::string& path);
    const Table& table(const std::string& path);
    /// An XML source with its templates expanded. Only a change to the expanded result counts.
    const Element& source(const std::string& path);
    std::vector<std::string> list(const std::string& folder, const std::string& ending);
    bool exists(const std::string& path);

    /// Records an input of a kind given to `Packer::addInputKind`.
    void dependOn(const std::string& kind, const std::string& name);

    /// Writes a file of the resources: "ccb/ui_shop.ccbi".
    void write(const std::string& path, std::string_view bytes);

    Packer& packer() const { return m_packer; }

private:
    Packer& m_packer;
    JobRecord& m_record;
};

} // namespace pack
