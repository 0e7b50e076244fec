#pragma once

namespace pack {

class Packer;

/// Turns each `<scene>` under scenes/ into a file under ccb/.
void addSceneJobs(Packer& packer);

} // namespace pack
