#ifndef KELO_TOOLS_DERUZEAPP_DERUZETOOL_H
#define KELO_TOOLS_DERUZEAPP_DERUZETOOL_H

#include <ostream>
#include <string>
#include <vector>

// The database tool that the client runs beside itself to convert, pack and
// unpack configuration databases:
//   -update [-level=N] source target   carry the data of an older source
//                                      into target (a copy of the benchmark)
//   -compress file package             pack one file into a new package
//   -decompress package folder         unpack a package into the folder
//   -fromvz mdb target                 (not available)
// The client reads only the exit code: 1 is success, every other code a
// failure. Why a run failed goes to the error output.
namespace DerUzeApp {

enum ExitCode {
    ExitSuccess = 1,
    ExitUsage = 2,
    ExitUpdateFailed = 3,
    ExitCompressFailed = 4,
    ExitDecompressFailed = 5,
    ExitNotSupported = 6,
};

// The arguments without the program name.
int RunDerUzeTool(const std::vector<std::string>& arguments, std::ostream& errors);

}  // namespace DerUzeApp

#endif
