#pragma once

#include "Misc/OutputDevice.h"

/** Discards everything written to it. */
class CORE_API FOutputDeviceNull : public FOutputDevice
{
public:
	void Serialize(const TCHAR*, ELogVerbosity::Type, const FName&) override {}
};
