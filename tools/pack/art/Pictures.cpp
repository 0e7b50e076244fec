/*
 * Answers questions about pictures, sheets and bitmap fonts from the shared art index on behalf of
 * a job. Each lookup first records what the job depends on, so that a missing name is recorded too
 * before anything fails.
 */
#include "tools/pack/art/Pictures.h"

#include "tools/pack/art/ArtIndex.h"
#include "tools/pack/jobs/Packer.h"

namespace pack {

const PictureInfo* findPicture(Job& job, const std::string& name, const std::string& sheet)
{
    // The sheet is part of the key, so "coin" in "kit.plist" is recorded as "kit.plist|coin",
    // apart from a search for "coin" anywhere.
    job.dependOn("picture", sheet + '|' + name);
    const ArtIndex::Picture* picture = job.packer().shared<ArtIndex>().find(name, sheet);
    return picture ? &picture->info : nullptr;
}

// Builds on findPicture, which also records the dependency, and turns a null answer into an error
// at the given place.
const PictureInfo& requirePicture(Job& job, const std::string& name, const Location& where, const std::string& sheet)
{
    const PictureInfo* info = findPicture(job, name, sheet);
    if (!info)
        fail(where, "there is no picture {}{}", name, sheet.empty() ? "" : " in " + sheet);
    return *info;
}

void requireSheet(Job& job, const std::string& name, const Location& where)
{
    job.dependOn("art", name);
    if (!job.packer().shared<ArtIndex>().sheets.contains(name))
        fail(where, "there is no sheet {}", name);
}

void requireFont(Job& job, const std::string& name, const Location& where)
{
    job.dependOn("art", name);
    if (!job.packer().shared<ArtIndex>().fonts.contains(name))
        fail(where, "there is no bitmap font {}", name);
}

} // namespace pack
