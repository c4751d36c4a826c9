# The layers of Classes/, lowest first. A file may include its own layer and those below it;
# a View feature folder may not include another feature folder. docs/architecture.md explains
# each layer. Read by cmake/LayerCheck.cmake.
set(VARNHELM_LAYERS
  "Base"
  "Util"
  "Net"
  "Model"
  "Protocol"
  "Service"
  "Handler"
  "Dispatch"
  "Core"
  "View/Widget"
  "View/Guide"
  "View/Dialog"
  "View/*"
  "App")

# Allowed includes that run against the order, one line each: "from-file|included-header|reason".
set(VARNHELM_LAYER_EXCEPTIONS
)
