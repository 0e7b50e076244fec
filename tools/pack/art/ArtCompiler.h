#pragma once

namespace pack {

class Packer;

/// One job for each sheet, picture file and bitmap font under art/ in each set of pictures that it goes to (see
/// `Destination::allOf`), and one for each copied file.
void addArtJobs(Packer& packer);

} // namespace pack
