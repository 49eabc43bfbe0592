#pragma once
// WebDriver automation, compiled into the test-only executable: the product
// never allows it.

struct Shell;
typedef struct _WebKitWebContext WebKitWebContext;

void allow_automation(WebKitWebContext* context, Shell& shell);
