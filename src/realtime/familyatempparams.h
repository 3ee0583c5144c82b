#pragma once

// The family A camera's temperature parameter files: where they come from, what they are called
// and the record the live view keeps after loading them. Pure helpers; any thread.

#include "device/ftpclient.h"

#include <QString>

class ImgTempParameterJson;
class QvoKeATempCalculaUtil;

// The camera's parameter folder ("ftp://" + address + "/userdata/apply/") and its login as the FTP
// client takes it ("user:password"). The credentials are never logged.
struct FamilyAParamSource {
    QString folderUrl;
    QString credentials;
    FtpTransferLimits limits;
};

// The folder of the logged-in camera (SystemSettings::loginIp) with the login of the settings.
FamilyAParamSource defaultFamilyAParamSource();

struct FamilyATempParamFiles {
    QString configPath; // "temp_jx_param_%1_%2.txt"
    QString paramPath; // "temp_alg_param_%1_%2.txt"
};

// The pair for a temperature range (0 or 1) and a lens in the folder: %1 = tempType + 1, %2 = lensType.
FamilyATempParamFiles familyATempParamFiles(const QString &folder, int tempType, int lensType);

// Temperature range of a manual gear: 1 for 102 and 2, else 0.
int tempTypeOfGear(int tempGear);

// The measurement record of a loaded calculator: last real FPA and board temperature, lens gray,
// the packed device record and the configuration block as base64.
ImgTempParameterJson familyAParamRecord(const QvoKeATempCalculaUtil &calc);
