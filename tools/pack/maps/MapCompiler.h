#pragma once

namespace pack {

class Packer;

/// Turns each `<map>` of the sources under maps/ into a TMX file, with its tilesets, in "maps".
void addMapJobs(Packer& packer);

} // namespace pack
