#pragma once

namespace pack {

class Packer;

/// Turns each `<effect>` of the sources under particles/ into a property list in "particle".
void addParticleJobs(Packer& packer);

} // namespace pack
