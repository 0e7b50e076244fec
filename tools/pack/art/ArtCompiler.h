#pragma once

namespace pack {

class Packer;

/// One job for each sheet, picture file, bitmap font and copied file under art/.
void addArtJobs(Packer& packer);

} // namespace pack
