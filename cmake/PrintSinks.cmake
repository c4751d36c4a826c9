# What the direct-print check reads (cmake/PrintCheck.cmake), relative to its ROOT: the folders
# of the library, and the files that may write to the standard streams. Only the log sink does:
# every other line goes through the engine's log.
set(VARNHELM_PRINT_DIRS Classes Platform)
set(VARNHELM_PRINT_SINKS Platform/Engine/base/Log.cpp)
