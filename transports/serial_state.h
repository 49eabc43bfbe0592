#pragma once

struct SerialState {};
