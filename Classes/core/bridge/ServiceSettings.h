#pragma once

#include <string>

/// The addresses and salts of the services that the game talks to. They come from the host's configuration; see
/// docs/settings.md. An address that is not set is empty, and then nothing is sent.
namespace serviceSettings {

/// Ends in "/".
std::string saveServer();
std::string loginSalt();

std::string paymentServer();
std::string offerWall();
std::string offerWallToken();

/// The e-mail reward network, and the server of ours that counts its prizes.
std::string rewardNetwork();
std::string rewardPublisherID();
std::string rewardAppID();
std::string rewardAppNumber();
std::string rewardServer();
std::string rewardSalt();

/// Where the pictures of shared stories lie; ends in "/".
std::string fileServer();

std::string hashSalt();
std::string commonHashSalt();

} // namespace serviceSettings
