/*
 * Stores job records as tab-separated lines, in which a "job" line starts a record and the "in"
 * and "out" lines after it belong to that record.
 */
#include "tools/pack/jobs/Manifest.h"

#include "tools/pack/base/Bytes.h"
#include "tools/pack/base/Text.h"

namespace pack {

Manifest loadManifest(const std::filesystem::path& file)
{
    Manifest manifest;
    JobRecord* record = nullptr;
    // A file that cannot be read gives an empty manifest, so no job then counts as up to date.
    for (const std::string& line : split(readFile(file).value_or(""), "\n")) {
        std::vector<std::string> fields = split(line, "\t");
        // An "out" line has only two fields, and `split` drops the empty fingerprint of a failed
        // job. Padding keeps the lookups below in range and reads that fingerprint back as empty.
        fields.resize(3);
        if (fields[0] == "job")
            record = &(manifest[fields[1]] = {fields[2]});
        else if (record && fields[0] == "in")
            record->inputs[fields[1]] = fields[2];
        else if (record && fields[0] == "out")
            record->outputs.insert(fields[1]);
    }
    return manifest;
}

void saveManifest(const Manifest& manifest, const std::filesystem::path& file)
{
    std::string text;
    for (const auto& [name, record] : manifest) {
        text += fmt::format("job\t{}\t{}\n", name, record.fingerprint);
        for (const auto& [input, hash] : record.inputs)
            text += fmt::format("in\t{}\t{}\n", input, hash);
        for (const std::string& output : record.outputs)
            text += fmt::format("out\t{}\n", output);
    }
    writeFile(file, text);
}

} // namespace pack
