#pragma once
// What every screen needs from outside: the platform's services and the drive.
#include "drive/DriveMap.h"
#include "platform/Services.h"

namespace kw {

struct AppContext {
    Services &services;
    DriveMap drive;
    QString imageFolder; // the installation image the drive was laid out from

    QString local(const QString &windowsPath) const { return drive.toLocal(windowsPath); }
    QString picture(const QString &fileName) const { return drive.toLocal(paths::picture(fileName)); }
    void playSound(const QString &fileName) const
    {
        services.playSound(drive.toLocal(paths::soundFolder + fileName));
    }
    void clickSound() const { playSound(QStringLiteral("click.wav")); }
};

} // namespace kw
