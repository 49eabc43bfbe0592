// Set while a configuration export reads the device module by module; the
// watchdog and the page polls stay quiet meanwhile.
let exporting = false;

export const isExporting = () => exporting;

export function setExporting(value) {
  exporting = value;
}
