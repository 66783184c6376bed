#pragma once

namespace glimmora {

/// Gives the local clients their screens: the consent form and the store's rating sheet.
void InstallLocalDialogs();

}  // namespace glimmora
