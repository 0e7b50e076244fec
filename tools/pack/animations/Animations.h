#pragma once

namespace pack {

class Packer;

/// Writes ani/<name>.ani for each `<ani>` of the sources in animations/.
void addAnimationJobs(Packer& packer);

} // namespace pack
