#pragma once

struct BtState {};
