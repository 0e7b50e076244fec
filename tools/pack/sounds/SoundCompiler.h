#pragma once

namespace pack {

class Packer;

/// Plays each `<sound>` of the sources under sounds/ into an MP3 file in "sounds".
void addSoundJobs(Packer& packer);

} // namespace pack
