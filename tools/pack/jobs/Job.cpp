/*
 * Passes a job's reads on to the packer's shared content and its writes to the output folder, and
 * notes both in the job's record, from which the next run tells whether the job must run again.
 */
#include "tools/pack/jobs/Job.h"

#include "tools/pack/base/Bytes.h"
#include "tools/pack/jobs/Packer.h"

namespace pack {

const std::string& Job::read(const std::string& path)
{
    dependOn("file", path);
    return m_packer.content().read(path);
}

const Table& Job::table(const std::string& path)
{
    dependOn("file", path);
    return m_packer.content().table(path);
}

const Element& Job::source(const std::string& path)
{
    dependOn("source", path);
    return m_packer.content().source(path);
}

std::vector<std::string> Job::list(const std::string& folder, const std::string& ending)
{
    // The packer splits this at the first '*', so the folder must not contain one.
    dependOn("list", folder + '*' + ending);
    return m_packer.content().list(folder, ending);
}

bool Job::exists(const std::string& path)
{
    dependOn("exists", path);
    return m_packer.content().exists(path);
}

void Job::dependOn(const std::string& kind, const std::string& name)
{
    const std::string input = kind + ':' + name;
    m_record.inputs[input] = m_packer.hashOfInput(input);
}

void Job::write(const std::string& path, std::string_view bytes)
{
    // Normalising gives each file one name in the records and brings any climb to the front:
    // "ui/../../x" becomes "../x" and is refused.
    const std::filesystem::path relative = std::filesystem::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..")
        throw std::runtime_error(fmt::format("\"{}\" lies outside the resources", path));
    // Recorded before the write, so that the job owns the path even if writing fails.
    m_record.outputs.insert(relative);
    writeFile(m_packer.options().output / relative, bytes);
}

} // namespace pack
