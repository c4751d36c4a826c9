#include "Model/MemQueue.h"

void MemBarrackQueue::afterDecode(const Json::Value& obj)
{
    // Some replies name the unit "did"; "sid" wins when both are there.
    if (!JsonRead::has(obj, "sid"))
        ::Field::OptInt::read(obj, "did", sid);
}
